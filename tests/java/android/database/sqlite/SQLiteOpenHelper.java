package android.database.sqlite;

import android.content.Context;

/**
 * Test double of android.database.sqlite.SQLiteOpenHelper: opens the database on first use, calls
 * onConfigure, then onCreate for a new one or onUpgrade for an older version inside one
 * transaction, and then onOpen, as Android does. A helper without a name keeps its database in
 * memory.
 */
public abstract class SQLiteOpenHelper implements AutoCloseable {
  private final Context context;
  private final String name;
  private final SQLiteDatabase.CursorFactory factory;
  private final int newVersion;
  private SQLiteDatabase database;

  public SQLiteOpenHelper(
      Context context, String name, SQLiteDatabase.CursorFactory factory, int version) {
    if (version < 1)
      throw new IllegalArgumentException("Version must be >= 1, was " + version);
    this.context = context;
    this.name = name;
    this.factory = factory;
    this.newVersion = version;
  }

  public String getDatabaseName() { return name; }

  public SQLiteDatabase getReadableDatabase() { return getWritableDatabase(); }

  public synchronized SQLiteDatabase getWritableDatabase() {
    if (database != null && database.isOpen())
      return database;
    SQLiteDatabase db = name == null
        ? SQLiteDatabase.create(factory)
        : SQLiteDatabase.openOrCreateDatabase(context.getDatabasePath(name).getPath(), factory);
    onConfigure(db);
    int version = db.getVersion();
    if (version != newVersion) {
      if (version > newVersion) {
        throw new SQLiteException(
            "Can't downgrade database from version " + version + " to " + newVersion);
      }
      db.beginTransaction();
      try {
        if (version == 0) {
          onCreate(db);
        } else {
          onUpgrade(db, version, newVersion);
        }
        db.setVersion(newVersion);
        db.setTransactionSuccessful();
      } finally {
        db.endTransaction();
      }
    }
    onOpen(db);
    database = db;
    return db;
  }

  @Override
  public synchronized void close() {
    if (database != null && database.isOpen())
      database.close();
    database = null;
  }

  public abstract void onCreate(SQLiteDatabase db);

  public abstract void onUpgrade(SQLiteDatabase db, int oldVersion, int newVersion);

  public void onOpen(SQLiteDatabase db) {}

  public void onConfigure(SQLiteDatabase db) {}
}
