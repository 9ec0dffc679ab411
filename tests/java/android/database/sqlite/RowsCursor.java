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
 * stored it and converted on reading as Android's cursor window converts it: NULL reads as 0
 * from getLong and getDouble and as null from getString and getBlob; text reads as the number at
 * its start (strtoll with base 0, strtod); a real reads as text in C's %g form; a blob read as
 * anything but a blob, and a number read as a blob, throw SQLiteException.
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
  public int getColumnIndexOrThrow(String columnName) {
    int index = getColumnIndex(columnName);
    if (index < 0) {
      throw new IllegalArgumentException("column '" + columnName + "' does not exist. Available "
          + "columns: " + java.util.Arrays.toString(columnNames));
    }
    return index;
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
  public int getType(int columnIndex) {
    Object value = value(columnIndex);
    if (value == null)
      return FIELD_TYPE_NULL;
    if (value instanceof Double || value instanceof Float)
      return FIELD_TYPE_FLOAT;
    if (value instanceof Number)
      return FIELD_TYPE_INTEGER;
    return value instanceof byte[] ? FIELD_TYPE_BLOB : FIELD_TYPE_STRING;
  }

  @Override
  public int getInt(int columnIndex) {
    return (int) getLong(columnIndex);
  }

  @Override
  public long getLong(int columnIndex) {
    Object value = value(columnIndex);
    switch (getType(columnIndex)) {
      case FIELD_TYPE_NULL:
        return 0;
      case FIELD_TYPE_INTEGER:
      case FIELD_TYPE_FLOAT:
        return ((Number) value).longValue();
      case FIELD_TYPE_STRING:
        return leadingInteger((String) value);
      default:
        throw new SQLiteException("Unable to convert BLOB to long");
    }
  }

  @Override
  public double getDouble(int columnIndex) {
    Object value = value(columnIndex);
    switch (getType(columnIndex)) {
      case FIELD_TYPE_NULL:
        return 0;
      case FIELD_TYPE_INTEGER:
      case FIELD_TYPE_FLOAT:
        return ((Number) value).doubleValue();
      case FIELD_TYPE_STRING:
        return leadingReal((String) value);
      default:
        throw new SQLiteException("Unable to convert BLOB to double");
    }
  }

  @Override
  public String getString(int columnIndex) {
    Object value = value(columnIndex);
    switch (getType(columnIndex)) {
      case FIELD_TYPE_NULL:
        return null;
      case FIELD_TYPE_FLOAT:
        return formatG(((Number) value).doubleValue());
      case FIELD_TYPE_BLOB:
        throw new SQLiteException("Unable to convert BLOB to string");
      default:
        return value.toString();
    }
  }

  /** A blob as stored; text as its UTF-8 bytes with the terminating zero the window keeps. */
  @Override
  public byte[] getBlob(int columnIndex) {
    Object value = value(columnIndex);
    switch (getType(columnIndex)) {
      case FIELD_TYPE_NULL:
        return null;
      case FIELD_TYPE_BLOB:
        return ((byte[]) value).clone();
      case FIELD_TYPE_STRING:
        byte[] text = ((String) value).getBytes(StandardCharsets.UTF_8);
        return java.util.Arrays.copyOf(text, text.length + 1);
      case FIELD_TYPE_INTEGER:
        throw new SQLiteException("INTEGER data in nativeGetBlob ");
      default:
        throw new SQLiteException("FLOAT data in nativeGetBlob ");
    }
  }

  @Override
  public void close() {
    closed = true;
  }

  @Override
  public boolean isClosed() {
    return closed;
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

  /** strtoll(text, NULL, 0): blanks, a sign, then hex after 0x, octal after 0, or decimal. */
  private static long leadingInteger(String text) {
    int i = 0;
    while (i < text.length() && Character.isWhitespace(text.charAt(i))) ++i;
    boolean negative = false;
    if (i < text.length() && (text.charAt(i) == '+' || text.charAt(i) == '-'))
      negative = text.charAt(i++) == '-';
    int radix = 10;
    if (text.startsWith("0x", i) || text.startsWith("0X", i)) {
      if (i + 2 < text.length() && Character.digit(text.charAt(i + 2), 16) >= 0) {
        radix = 16;
        i += 2;
      }
    } else if (text.startsWith("0", i)) {
      radix = 8;
    }
    java.math.BigInteger value = java.math.BigInteger.ZERO;
    for (; i < text.length() && Character.digit(text.charAt(i), radix) >= 0; ++i) {
      value = value.multiply(java.math.BigInteger.valueOf(radix))
          .add(java.math.BigInteger.valueOf(Character.digit(text.charAt(i), radix)));
    }
    if (negative)
      value = value.negate();
    if (value.bitLength() > 63)  // strtoll saturates
      return value.signum() < 0 ? Long.MIN_VALUE : Long.MAX_VALUE;
    return value.longValue();
  }

  /** strtod: the decimal number at the start of the text, 0 when there is none. */
  private static double leadingReal(String text) {
    Matcher number = NUMBER_PREFIX.matcher(text);
    return number.find() ? Double.parseDouble(number.group().trim()) : 0;
  }

  /** C's printf("%g"): six significant digits, trailing zeros dropped, exponent form beyond. */
  static String formatG(double value) {
    if (Double.isNaN(value))
      return "nan";
    if (Double.isInfinite(value))
      return value > 0 ? "inf" : "-inf";
    if (value == 0)
      return (1 / value < 0) ? "-0" : "0";
    String scientific = String.format(java.util.Locale.ROOT, "%.5e", value);
    int exponent = Integer.parseInt(scientific.substring(scientific.indexOf('e') + 1));
    if (exponent < -4 || exponent >= 6) {
      String mantissa = stripZeros(scientific.substring(0, scientific.indexOf('e')));
      String digits = String.valueOf(Math.abs(exponent));
      return mantissa + "e" + (exponent < 0 ? "-" : "+") + (digits.length() < 2 ? "0" : "") + digits;
    }
    return stripZeros(String.format(java.util.Locale.ROOT, "%." + (5 - exponent) + "f", value));
  }

  private static String stripZeros(String number) {
    if (number.indexOf('.') < 0)
      return number;
    String stripped = number.replaceAll("0+$", "");
    return stripped.endsWith(".") ? stripped.substring(0, stripped.length() - 1) : stripped;
  }
}
