package android.database;

/** Test double of android.database.SQLException, unchecked as on Android. */
public class SQLException extends RuntimeException {
  private static final long serialVersionUID = 1L;

  public SQLException() {}

  public SQLException(String error) { super(error); }

  public SQLException(String error, Throwable cause) { super(error, cause); }
}
