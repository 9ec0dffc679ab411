package android.database.sqlite;

/**
 * Not part of Android: lets a test see what code under test left behind in a database, which
 * Android itself only reports in its log.
 */
public final class SQLiteDatabaseProbe {
  private SQLiteDatabaseProbe() {}

  /** How many cursors from query and rawQuery are not closed yet. */
  public static int openCursors(SQLiteDatabase database) { return database.openCursorCount(); }

  /** The table that the last query read, as the code under test named it. */
  public static String lastQueryTable(SQLiteDatabase database) { return database.lastQueryTable(); }
}
