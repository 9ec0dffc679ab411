package android.database.sqlite;

import android.content.ContentValues;
import android.database.Cursor;
import android.database.SQLException;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.PreparedStatement;
import java.sql.ResultSet;
import java.sql.Statement;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * Test double of android.database.sqlite.SQLiteDatabase over a real SQLite database, reached
 * through the SQLite JDBC driver. Each method builds the statement Android builds (names are not
 * quoted) and binds values as Android binds them; insert reports a failure as -1, as Android does,
 * while execSQL and query throw.
 */
public final class SQLiteDatabase {
  /** Android's factory of custom cursors; a helper passes null for the default cursor. */
  public interface CursorFactory {}

  private final Connection connection;
  private final List<RowsCursor> openCursors = new ArrayList<RowsCursor>();
  private String lastQueryTable;
  private boolean inTransaction;
  private boolean transactionSuccessful;

  private SQLiteDatabase(String url) {
    try {
      connection = DriverManager.getConnection(url);
    } catch (java.sql.SQLException e) {
      throw new SQLiteException(e.getMessage(), e);
    }
  }

  /** A database in memory, gone when it is closed. */
  public static SQLiteDatabase create(CursorFactory factory) {
    return new SQLiteDatabase("jdbc:sqlite::memory:");
  }

  public static SQLiteDatabase openOrCreateDatabase(String path, CursorFactory factory) {
    return new SQLiteDatabase("jdbc:sqlite:" + path);
  }

  public void execSQL(String sql) throws SQLException {
    try (Statement statement = connection.createStatement()) {
      statement.execute(sql);
    } catch (java.sql.SQLException e) {
      throw new SQLiteException(e.getMessage() + ", while compiling: " + sql, e);
    }
  }

  public long insert(String table, String nullColumnHack, ContentValues values) {
    StringBuilder sql = new StringBuilder("INSERT INTO ").append(table).append('(');
    List<Object> bindArgs = new ArrayList<Object>();
    if (values == null || values.isEmpty()) {
      sql.append(nullColumnHack).append(") VALUES (NULL)");
    } else {
      String separator = "";
      for (String column : values.keySet()) {
        sql.append(separator).append(column);
        bindArgs.add(values.get(column));
        separator = ",";
      }
      sql.append(") VALUES (").append(String.join(",", Collections.nCopies(bindArgs.size(), "?")));
      sql.append(')');
    }
    try {
      execute(sql.toString(), bindArgs);
      try (Statement statement = connection.createStatement();
           ResultSet rowId = statement.executeQuery("SELECT last_insert_rowid()")) {
        return rowId.getLong(1);
      }
    } catch (java.sql.SQLException e) {
      System.err.println("SQLiteDatabase: Error inserting " + sql + ": " + e.getMessage());
      return -1;
    }
  }

  public int update(String table, ContentValues values, String whereClause, String[] whereArgs) {
    if (values == null || values.isEmpty())
      throw new IllegalArgumentException("Empty values");
    StringBuilder sql = new StringBuilder("UPDATE ").append(table).append(" SET ");
    List<Object> bindArgs = new ArrayList<Object>();
    String separator = "";
    for (String column : values.keySet()) {
      sql.append(separator).append(column).append("=?");
      bindArgs.add(values.get(column));
      separator = ",";
    }
    appendWhere(sql, whereClause, whereArgs, bindArgs);
    return changes(sql.toString(), bindArgs);
  }

  public int delete(String table, String whereClause, String[] whereArgs) {
    StringBuilder sql = new StringBuilder("DELETE FROM ").append(table);
    List<Object> bindArgs = new ArrayList<Object>();
    appendWhere(sql, whereClause, whereArgs, bindArgs);
    return changes(sql.toString(), bindArgs);
  }

  public Cursor query(String table, String[] columns, String selection, String[] selectionArgs,
      String groupBy, String having, String orderBy) {
    lastQueryTable = table;
    StringBuilder sql = new StringBuilder("SELECT ");
    sql.append(columns == null || columns.length == 0 ? "*" : String.join(", ", columns));
    sql.append(" FROM ").append(table);
    List<Object> bindArgs = new ArrayList<Object>();
    appendWhere(sql, selection, selectionArgs, bindArgs);
    appendClause(sql, " GROUP BY ", groupBy);
    appendClause(sql, " HAVING ", having);
    appendClause(sql, " ORDER BY ", orderBy);
    return select(sql.toString(), bindArgs);
  }

  public Cursor rawQuery(String sql, String[] selectionArgs) {
    List<Object> bindArgs = new ArrayList<Object>();
    if (selectionArgs != null)
      Collections.addAll(bindArgs, (Object[]) selectionArgs);
    return select(sql, bindArgs);
  }

  public int getVersion() {
    Cursor version = rawQuery("PRAGMA user_version", null);
    try {
      version.moveToFirst();
      return version.getInt(0);
    } finally {
      version.close();
    }
  }

  public void setVersion(int version) { execSQL("PRAGMA user_version = " + version); }

  public boolean isOpen() {
    try {
      return !connection.isClosed();
    } catch (java.sql.SQLException e) {
      return false;
    }
  }

  public void close() {
    try {
      connection.close();
    } catch (java.sql.SQLException e) {
      throw new SQLiteException(e.getMessage(), e);
    }
  }

  /** Begins an exclusive transaction; transactions do not nest here. */
  public void beginTransaction() {
    execSQL("BEGIN EXCLUSIVE");
    transactionSuccessful = false;
    inTransaction = true;
  }

  public void setTransactionSuccessful() { transactionSuccessful = true; }

  /** Commits when the transaction was marked successful, otherwise rolls it back. */
  public void endTransaction() {
    inTransaction = false;
    execSQL(transactionSuccessful ? "COMMIT" : "ROLLBACK");
  }

  public boolean inTransaction() { return inTransaction; }

  /** As on Android: SQLite ignores the pragma inside a transaction, so it is refused there. */
  public void setForeignKeyConstraintsEnabled(boolean enable) {
    if (inTransaction)
      throw new IllegalStateException(
          "Foreign key constraints may not be changed while in a transaction");
    execSQL("PRAGMA foreign_keys = " + (enable ? "ON" : "OFF"));
  }

  /** The cursors that were handed out and not closed yet, for SQLiteDatabaseProbe. */
  int openCursorCount() {
    openCursors.removeIf(RowsCursor::isClosed);
    return openCursors.size();
  }

  /** The table of the last call of query, for SQLiteDatabaseProbe. */
  String lastQueryTable() { return lastQueryTable; }

  private static void appendWhere(
      StringBuilder sql, String whereClause, String[] whereArgs, List<Object> bindArgs) {
    appendClause(sql, " WHERE ", whereClause);
    if (whereArgs != null)
      Collections.addAll(bindArgs, (Object[]) whereArgs);
  }

  private static void appendClause(StringBuilder sql, String name, String clause) {
    if (clause != null && !clause.isEmpty())
      sql.append(name).append(clause);
  }

  private int changes(String sql, List<Object> bindArgs) {
    try {
      return execute(sql, bindArgs);
    } catch (java.sql.SQLException e) {
      throw new SQLiteException(e.getMessage() + ", while compiling: " + sql, e);
    }
  }

  private int execute(String sql, List<Object> bindArgs) throws java.sql.SQLException {
    try (PreparedStatement statement = connection.prepareStatement(sql)) {
      bind(statement, bindArgs);
      return statement.executeUpdate();
    }
  }

  /** Reads every row at once, as Android's cursor window does for a small result. */
  private Cursor select(String sql, List<Object> bindArgs) {
    try (PreparedStatement statement = connection.prepareStatement(sql)) {
      bind(statement, bindArgs);
      try (ResultSet rows = statement.executeQuery()) {
        RowsCursor cursor = new RowsCursor(rows);
        openCursors.add(cursor);
        return cursor;
      }
    } catch (java.sql.SQLException e) {
      throw new SQLiteException(e.getMessage() + ", while compiling: " + sql, e);
    }
  }

  /** Binds each value by its type, as Android binds the values of a ContentValues. */
  private static void bind(PreparedStatement statement, List<Object> bindArgs)
      throws java.sql.SQLException {
    for (int i = 0; i < bindArgs.size(); ++i) {
      Object value = bindArgs.get(i);
      int index = i + 1;
      if (value == null) {
        statement.setNull(index, java.sql.Types.NULL);
      } else if (value instanceof Double || value instanceof Float) {
        statement.setDouble(index, ((Number) value).doubleValue());
      } else if (value instanceof Number) {
        statement.setLong(index, ((Number) value).longValue());
      } else if (value instanceof Boolean) {
        statement.setLong(index, ((Boolean) value) ? 1 : 0);
      } else if (value instanceof byte[]) {
        statement.setBytes(index, (byte[]) value);
      } else {
        statement.setString(index, value.toString());
      }
    }
  }
}
