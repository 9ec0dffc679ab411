package projectsuite;

import android.content.Context;
import android.database.sqlite.SQLiteDatabase;
import android.database.sqlite.SQLiteDatabaseProbe;
import android.database.sqlite.SQLiteOpenHelper;
import java.io.File;
import java.nio.file.Files;
import java.sql.Connection;
import java.sql.DriverManager;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * One schema's data layer, package com.example.NAME, against the database work/schemas/NAME.db
 * that SQLite made from the schema and filled with rows: onCreate on a fresh database gives the
 * same schema and version; the filled database opens through the helper; every table's rows
 * pass the checks of TableCase; and no cursor is left open.
 */
final class SchemaCase {
  private final File work;
  private final String name;
  private final File source;

  SchemaCase(File work, String name) {
    this.work = work;
    this.name = name;
    this.source = new File(work, "schemas/" + name + ".db");
  }

  void run() throws Exception {
    freshSchemaIsTheSource();
    everyRowOfTheSource();
  }

  static void check(boolean condition, String what) {
    if (!condition)
      throw new AssertionError(what);
  }

  private SQLiteOpenHelper helper(final File folder) throws Exception {
    folder.mkdirs();
    Context context = new Context() {
      @Override
      public File getDatabasePath(String file) {
        return new File(folder, file);
      }
    };
    return (SQLiteOpenHelper) Class.forName("com.example." + name + ".OpenHelper")
        .getConstructor(Context.class)
        .newInstance(context);
  }

  static Connection connect(File file) throws Exception {
    return DriverManager.getConnection("jdbc:sqlite:" + file.getPath());
  }

  private void freshSchemaIsTheSource() throws Exception {
    File folder = new File(work, "fresh/" + name);
    SQLiteOpenHelper helper = helper(folder);
    helper.getWritableDatabase();
    helper.close();
    try (Connection fresh = connect(new File(folder, helper.getDatabaseName()));
         Connection original = connect(source)) {
      String expected = SchemaFacts.of(original);
      String made = SchemaFacts.of(fresh);
      check(made.equals(expected), "onCreate made another schema:\n" + made + "than the source:\n"
          + expected);
      check(SchemaFacts.userVersion(fresh) == Math.max(1, SchemaFacts.userVersion(original)),
          "DATABASE_VERSION is not the source's user_version");
    }
  }

  private void everyRowOfTheSource() throws Exception {
    File folder = new File(work, "data/" + name);
    SQLiteOpenHelper helper = helper(folder);
    File copy = new File(folder, helper.getDatabaseName());
    Files.copy(source.toPath(), copy.toPath());
    SQLiteDatabase db = helper.getWritableDatabase();
    try (Connection stored = connect(copy)) {
      for (Class<?> dataSource : dataSources()) new TableCase(dataSource, db, stored).run();
    }
    check(SQLiteDatabaseProbe.openCursors(db) == 0, "a cursor was left open");
    helper.close();
  }

  private List<Class<?>> dataSources() throws Exception {
    String pkg = "com.example." + name;
    String[] files = new File(work, "classes/" + pkg.replace('.', '/')).list();
    Arrays.sort(files);
    List<Class<?>> classes = new ArrayList<Class<?>>();
    for (String file : files) {
      if (file.endsWith("DataSource.class"))
        classes.add(Class.forName(pkg + "." + file.substring(0, file.length() - 6)));
    }
    check(!classes.isEmpty(), "no data source was written");
    return classes;
  }
}
