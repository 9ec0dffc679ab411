package migration;

import android.content.Context;
import android.database.sqlite.SQLiteDatabase;
import android.database.sqlite.SQLiteOpenHelper;
import java.lang.reflect.InvocationTargetException;

/**
 * The OpenHelper an app keeps around the steps migrate writes: onCreate makes its version's
 * schema, onUpgrade runs every step from the database's version up, and foreign keys are switched
 * on in onOpen, after the upgrade. With foreignKeysInConfigure it switches them on in
 * onConfigure instead, as many apps do.
 */
final class UpgradeHelper extends SQLiteOpenHelper {
  private final String casePackage;
  private final String[] statements;
  private final boolean foreignKeysInConfigure;

  UpgradeHelper(String file, String casePackage, String[][] versions, int version,
      boolean foreignKeysInConfigure) {
    super(new Context() {}, file, null, version);
    this.casePackage = casePackage;
    this.statements = versions[version - 1];
    this.foreignKeysInConfigure = foreignKeysInConfigure;
  }

  @Override
  public void onConfigure(SQLiteDatabase db) {
    if (foreignKeysInConfigure)
      db.setForeignKeyConstraintsEnabled(true);
  }

  @Override
  public void onCreate(SQLiteDatabase db) {
    for (String statement : statements) db.execSQL(statement);
  }

  @Override
  public void onUpgrade(SQLiteDatabase db, int oldVersion, int newVersion) {
    for (int version = oldVersion + 1; version <= newVersion; ++version) {
      String step = casePackage + ".Migration" + (version - 1) + "To" + version;
      try {
        Class.forName(step).getMethod("apply", SQLiteDatabase.class).invoke(null, db);
      } catch (InvocationTargetException e) {
        if (e.getCause() instanceof RuntimeException)
          throw (RuntimeException) e.getCause();
        throw new AssertionError(e.getCause());
      } catch (ReflectiveOperationException e) {
        throw new AssertionError(step + " is missing", e);
      }
    }
  }

  @Override
  public void onOpen(SQLiteDatabase db) {
    if (!foreignKeysInConfigure)
      db.setForeignKeyConstraintsEnabled(true);
  }
}
