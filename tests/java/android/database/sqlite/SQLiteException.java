package android.database.sqlite;

import android.database.SQLException;

/** Test double of android.database.sqlite.SQLiteException: what SQLite reported. */
public class SQLiteException extends SQLException {
  private static final long serialVersionUID = 1L;

  public SQLiteException() {}

  public SQLiteException(String error) { super(error); }

  public SQLiteException(String error, Throwable cause) { super(error, cause); }
}
