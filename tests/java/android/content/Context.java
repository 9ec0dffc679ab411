package android.content;

import java.io.File;

/**
 * Test double of android.content.Context: the one thing a SQLiteOpenHelper asks of it is where a
 * named database lives. Databases go to the working folder, so each test run keeps its own.
 */
public abstract class Context {
  public Context() {}

  public File getDatabasePath(String name) { return new File(name).getAbsoluteFile(); }
}
