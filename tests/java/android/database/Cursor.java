package android.database;

import java.io.Closeable;

/**
 * Test double of android.database.Cursor: the members the generated code and its tests use, with
 * Android's signatures. A new cursor stands before its first row, at position -1.
 */
public interface Cursor extends Closeable {
  int getCount();

  int getPosition();

  boolean moveToFirst();

  boolean moveToNext();

  boolean moveToPosition(int position);

  boolean isAfterLast();

  int getColumnCount();

  int getColumnIndex(String columnName);

  String getColumnName(int columnIndex);

  boolean isNull(int columnIndex);

  int getInt(int columnIndex);

  long getLong(int columnIndex);

  double getDouble(int columnIndex);

  String getString(int columnIndex);

  byte[] getBlob(int columnIndex);

  @Override void close();

  boolean isClosed();

  int getColumnIndexOrThrow(String columnName) throws IllegalArgumentException;
}
