package android.database.sqlite;

import android.database.Cursor;
import java.nio.charset.StandardCharsets;
import java.sql.ResultSet;
import java.sql.ResultSetMetaData;
import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * The cursor behind SQLiteDatabase.query: the rows of one result, each value held as SQLite
 * stored it and converted on reading as SQLite converts it, so NULL reads as 0 from getLong and
 * getDouble and as null from getString.
 */
final class RowsCursor implements Cursor {
  private static final Pattern NUMBER_PREFIX =
      Pattern.compile("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?");

  private final String[] columnNames;
  private final List<Object[]> rows = new ArrayList<Object[]>();
  private int position = -1;
  private boolean closed;

  RowsCursor(ResultSet result) throws java.sql.SQLException {
    ResultSetMetaData meta = result.getMetaData();
    columnNames = new String[meta.getColumnCount()];
    for (int i = 0; i < columnNames.length; ++i) columnNames[i] = meta.getColumnLabel(i + 1);
    while (result.next()) {
      Object[] row = new Object[columnNames.length];
      for (int i = 0; i < row.length; ++i) row[i] = result.getObject(i + 1);
      rows.add(row);
    }
  }

  @Override
  public int getCount() {
    return rows.size();
  }

  @Override
  public int getPosition() {
    return position;
  }

  @Override
  public boolean moveToFirst() {
    return moveToPosition(0);
  }

  @Override
  public boolean moveToNext() {
    return moveToPosition(position + 1);
  }

  @Override
  public boolean moveToPosition(int position) {
    if (position >= rows.size()) {
      this.position = rows.size();
      return false;
    }
    if (position < 0) {
      this.position = -1;
      return false;
    }
    this.position = position;
    return true;
  }

  @Override
  public boolean isAfterLast() {
    return rows.isEmpty() || position == rows.size();
  }

  @Override
  public int getColumnCount() {
    return columnNames.length;
  }

  /** The index of the column by its name in any letter case, as Android's cursors find it, without a
   * table qualifier; -1 if none. */
  @Override
  public int getColumnIndex(String columnName) {
    String name = columnName.substring(columnName.lastIndexOf('.') + 1);
    for (int i = 0; i < columnNames.length; ++i) {
      if (columnNames[i].equalsIgnoreCase(name))
        return i;
    }
    return -1;
  }

  @Override
  public String getColumnName(int columnIndex) {
    return columnNames[columnIndex];
  }

  @Override
  public boolean isNull(int columnIndex) {
    return value(columnIndex) == null;
  }

  @Override
  public int getInt(int columnIndex) {
    return (int) getLong(columnIndex);
  }

  @Override
  public long getLong(int columnIndex) {
    Object value = value(columnIndex);
    if (value instanceof Number)
      return ((Number) value).longValue();
    return (long) textToNumber(value);
  }

  @Override
  public double getDouble(int columnIndex) {
    Object value = value(columnIndex);
    if (value instanceof Number)
      return ((Number) value).doubleValue();
    return textToNumber(value);
  }

  @Override
  public String getString(int columnIndex) {
    Object value = value(columnIndex);
    if (value instanceof byte[])
      return new String((byte[]) value, StandardCharsets.UTF_8);
    return value == null ? null : value.toString();
  }

  @Override
  public byte[] getBlob(int columnIndex) {
    Object value = value(columnIndex);
    if (value == null || value instanceof byte[])
      return (byte[]) value;
    return value.toString().getBytes(StandardCharsets.UTF_8);
  }

  @Override
  public void close() {
    closed = true;
  }

  @Override
  public boolean isClosed() {
    return closed;
  }

  @Override
  public int getColumnIndexOrThrow(String columnName) {
    int index = getColumnIndex(columnName);
    if (index < 0)
      throw new IllegalArgumentException("column '" + columnName + "' does not exist");
    return index;
  }

  private Object value(int columnIndex) {
    if (closed)
      throw new IllegalStateException("Attempting to read from a closed cursor");
    if (position < 0 || position >= rows.size()) {
      throw new IndexOutOfBoundsException(
          "Index " + position + " requested, with a size of " + rows.size());
    }
    if (columnIndex < 0 || columnIndex >= columnNames.length) {
      throw new IllegalStateException("Couldn't read row " + position + ", col " + columnIndex
          + " from CursorWindow.  Make sure the Cursor is initialized correctly before accessing"
          + " data from it.");
    }
    return rows.get(position)[columnIndex];
  }

  /** SQLite reads the number at the start of a text, and 0 when there is none or no value. */
  private static double textToNumber(Object value) {
    if (value == null)
      return 0;
    String text = value instanceof byte[] ? new String((byte[]) value, StandardCharsets.UTF_8)
                                          : value.toString();
    Matcher number = NUMBER_PREFIX.matcher(text);
    return number.find() ? Double.parseDouble(number.group().trim()) : 0;
  }
}
