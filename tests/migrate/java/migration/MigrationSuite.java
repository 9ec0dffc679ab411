package migration;

import android.content.Context;
import android.database.Cursor;
import android.database.sqlite.SQLiteDatabase;
import android.database.sqlite.SQLiteOpenHelper;
import java.io.File;
import java.lang.reflect.InvocationTargetException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * Every upgrade case on real SQLite: version 1 made by its onCreate and filled as an app fills
 * it, upgraded to the last version (and, with three versions, from the second one too) by the
 * onUpgrade of the OpenHelper that project wrote, then held against a fresh onCreate of the last
 * version: the same schema, and every value of every column both versions have, with its type,
 * in every row.
 */
public final class MigrationSuite {
  private static int failures;

  public static void main(String[] args) throws Exception {
    List<String> cases =
        Files.readAllLines(Paths.get(args[0], "cases.txt"), StandardCharsets.UTF_8);
    for (String name : cases) {
      Class<?> fixture = Class.forName("cases." + name + ".Case");
      String[][] versions = (String[][]) fixture.getField("VERSIONS").get(null);
      for (int from = 1; from < versions.length; ++from)
        runCase(name, fixture, versions, from);
    }
    foreignKeysOnDuringUpgrade();
    if (failures > 0) {
      System.err.println(failures + " failure(s)");
      System.exit(1);
    }
    System.out.println(cases.size() + " upgrade cases passed");
  }

  private static void runCase(String name, Class<?> fixture, String[][] versions, int from)
      throws Exception {
    String label = name + " from version " + from;
    Class<?> openHelper = Class.forName("cases." + name + ".OpenHelper");
    String file = (String) openHelper.getField("DATABASE_NAME").get(null);
    new File(file).delete();
    String casePackage = "cases." + name;
    int last = versions.length;

    UpgradeHelper first = new UpgradeHelper(file, casePackage, versions, 1, false);
    SQLiteDatabase db = first.getWritableDatabase();
    for (String row : (String[]) fixture.getField("ROWS").get(null)) db.execSQL(row);
    first.close();
    if (from > 1) {
      UpgradeHelper middle = new UpgradeHelper(file, casePackage, versions, from, false);
      middle.getWritableDatabase();
      middle.close();
    }
    SQLiteDatabase old = new UpgradeHelper(file, casePackage, versions, from, false)
        .getWritableDatabase();
    Map<String, List<Map<String, String>>> before = rows(old);
    Map<String, String> sequencesBefore = sequences(old);
    old.close();

    SQLiteDatabase upgraded;
    try {
      SQLiteOpenHelper helper = (SQLiteOpenHelper) openHelper.getConstructor(Context.class)
          .newInstance(new Context() {});
      upgraded = helper.getWritableDatabase();
    } catch (InvocationTargetException e) {
      fail(label, "the upgrade failed: " + e.getCause());
      return;
    }
    String freshFile = name + "-fresh.db";
    new File(freshFile).delete();
    SQLiteDatabase fresh =
        new UpgradeHelper(freshFile, casePackage, versions, last, false).getWritableDatabase();
    check(label, "the schema", schema(fresh), schema(upgraded));
    check(label, "the version", String.valueOf(last), String.valueOf(upgraded.getVersion()));

    Map<String, String> tableNames = renames(fixture, "RENAMED_TABLES", "");
    Map<String, List<Map<String, String>>> after = rows(upgraded);
    for (Map.Entry<String, List<Map<String, String>>> table : before.entrySet()) {
      String newName = orSame(tableNames, table.getKey());
      List<Map<String, String>> newRows = after.get(newName);
      if (newRows == null) {
        fail(label, "table " + table.getKey() + " is gone");
        continue;
      }
      check(label, "the row count of " + newName, String.valueOf(table.getValue().size()),
          String.valueOf(newRows.size()));
      Map<String, String> columnNames = renames(fixture, "RENAMED_COLUMNS", newName + ".");
      Map<String, String> types = declaredTypes(upgraded, newName);
      for (int r = 0; r < Math.min(newRows.size(), table.getValue().size()); ++r) {
        for (Map.Entry<String, String> value : table.getValue().get(r).entrySet()) {
          String column = orSame(columnNames, value.getKey());
          if (column.equals("rowid") && newRows.get(r).containsKey("rowid")) {
            check(label, "the rowid of row " + (r + 1) + " of " + newName, value.getValue(),
                newRows.get(r).get("rowid"));
            continue;
          }
          if (!types.containsKey(column))
            continue;  // a dropped column
          String expected = stored(upgraded, fixture, newName, column, types.get(column),
              value.getValue());
          check(label, newName + "." + column + " of row " + (r + 1), expected,
              newRows.get(r).get(column));
        }
      }
    }
    Map<String, String> sequencesAfter = sequences(upgraded);
    for (Map.Entry<String, String> sequence : sequencesBefore.entrySet())
      check(label, "the AUTOINCREMENT count of " + sequence.getKey(), sequence.getValue(),
          sequencesAfter.get(orSame(tableNames, sequence.getKey())));
    upgraded.close();
    fresh.close();
  }

  /**
   * A helper that switches foreign keys on in onConfigure would have each dropped parent delete
   * its children by cascade: the step refuses to run, and the transaction keeps every row.
   */
  private static void foreignKeysOnDuringUpgrade() throws Exception {
    String label = "foreign_keys with foreign keys on in onConfigure";
    Class<?> fixture = Class.forName("cases.foreign_keys.Case");
    String[][] versions = (String[][]) fixture.getField("VERSIONS").get(null);
    String file = "foreign-keys-on.db";
    new File(file).delete();
    UpgradeHelper first = new UpgradeHelper(file, "cases.foreign_keys", versions, 1, true);
    SQLiteDatabase db = first.getWritableDatabase();
    for (String row : (String[]) fixture.getField("ROWS").get(null)) db.execSQL(row);
    Map<String, List<Map<String, String>>> before = rows(db);
    first.close();
    try {
      new UpgradeHelper(file, "cases.foreign_keys", versions, 2, true).getWritableDatabase();
      fail(label, "the upgrade ran");
    } catch (IllegalStateException expected) {
      check(label, "the refusal", "Foreign keys are on during the upgrade: switch them on in "
          + "onOpen, not onConfigure", expected.getMessage());
    }
    SQLiteDatabase kept = new UpgradeHelper(file, "cases.foreign_keys", versions, 1, true)
        .getWritableDatabase();
    check(label, "the rows", before.toString(), rows(kept).toString());
    kept.close();
  }

  /** The value the new column holds for the old one: the fill or default of a NULL, stored. */
  private static String stored(SQLiteDatabase db, Class<?> fixture, String table, String column,
      String type, String old) throws Exception {
    String value = old.substring(old.indexOf(':') + 1);
    if (value.equals("NULL")) {
      for (String fill : (String[]) fixture.getField("FILLS").get(null))
        if (fill.startsWith(table + "." + column + "="))
          value = fill.substring(fill.indexOf('=') + 1);
      Cursor info = db.rawQuery("SELECT \"notnull\", dflt_value FROM pragma_table_xinfo(?)"
          + " WHERE name = ?", new String[] {table, column});
      if (value.equals("NULL") && info.moveToFirst() && info.getInt(0) != 0
          && info.getString(1) != null)
        value = info.getString(1);
      info.close();
    }
    db.execSQL("CREATE TEMP TABLE probe (v " + type + ")");
    db.execSQL("INSERT INTO temp.probe VALUES (" + value + ")");
    Cursor probe = db.rawQuery("SELECT typeof(v) || ':' || quote(v) FROM temp.probe", null);
    probe.moveToFirst();
    String stored = probe.getString(0);
    probe.close();
    db.execSQL("DROP TABLE temp.probe");
    return stored;
  }

  /**
   * Every table's rows in rowid order (key order without a rowid), as type:quote per column, the
   * rowid first.
   */
  private static Map<String, List<Map<String, String>>> rows(SQLiteDatabase db) {
    Map<String, List<Map<String, String>>> tables = new LinkedHashMap<>();
    for (String table : strings(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND "
             + "name NOT LIKE 'sqlite_%' ORDER BY name")) {
      List<String> columns = strings(db,
          "SELECT name FROM pragma_table_xinfo('" + table + "') WHERE hidden = 0 ORDER BY cid");
      List<String> key = strings(db,
          "SELECT name FROM pragma_table_info('" + table + "') WHERE pk > 0 ORDER BY pk");
      boolean withoutRowid = !strings(db, "SELECT 1 FROM pragma_table_list WHERE name = '"
          + table + "' AND wr").isEmpty();
      // A row keeps its rowid, which an app may hold on to, as it keeps its values.
      if (!withoutRowid)
        columns.add(0, "rowid");
      StringBuilder select = new StringBuilder("SELECT ");
      for (int i = 0; i < columns.size(); ++i)
        select.append(i == 0 ? "" : ", ").append("typeof(\"").append(columns.get(i))
            .append("\") || ':' || quote(\"").append(columns.get(i)).append("\")");
      select.append(" FROM \"").append(table).append("\" ORDER BY ")
          .append(withoutRowid ? "\"" + String.join("\", \"", key) + "\"" : "rowid");
      List<Map<String, String>> rows = new ArrayList<>();
      Cursor cursor = db.rawQuery(select.toString(), null);
      while (cursor.moveToNext()) {
        Map<String, String> row = new LinkedHashMap<>();
        for (int i = 0; i < columns.size(); ++i) row.put(columns.get(i), cursor.getString(i));
        rows.add(row);
      }
      cursor.close();
      tables.put(table, rows);
    }
    return tables;
  }

  /** What decides which rows a table holds and checks, and every other object's SQL. */
  private static List<String> schema(SQLiteDatabase db) {
    List<String> schema = new ArrayList<>();
    for (String object : strings(db, "SELECT type || ' ' || name FROM sqlite_schema WHERE "
             + "name NOT LIKE 'sqlite_autoindex%' ORDER BY type, name")) {
      String name = object.substring(object.indexOf(' ') + 1);
      schema.add(object);
      if (!object.startsWith("table ")) {
        schema.addAll(strings(db, "SELECT sql FROM sqlite_schema WHERE name = '" + name + "'"));
        continue;
      }
      schema.addAll(strings(db, "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || "
          + "ifnull(dflt_value, '-') || ' ' || pk || ' ' || hidden FROM pragma_table_xinfo('"
          + name + "')"));
      for (String index : strings(db, "SELECT name FROM pragma_index_list('" + name + "') "
               + "ORDER BY name")) {
        schema.addAll(strings(db, "SELECT 'index ' || \"unique\" || origin || partial FROM "
            + "pragma_index_list('" + name + "') WHERE name = '" + index + "'"));
        schema.addAll(strings(db, "SELECT '  ' || seqno || ' ' || ifnull(name, '-') || ' ' || "
            + "\"desc\" || ' ' || coll || ' ' || key FROM pragma_index_xinfo('" + index + "')"));
      }
      schema.addAll(strings(db, "SELECT 'references ' || \"table\" || ' ' || \"from\" || ' ' || "
          + "ifnull(\"to\", '-') || ' ' || on_update || ' ' || on_delete FROM "
          + "pragma_foreign_key_list('" + name + "')"));
    }
    return schema;
  }

  private static Map<String, String> sequences(SQLiteDatabase db) {
    Map<String, String> counts = new LinkedHashMap<>();
    if (strings(db, "SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_sequence'").isEmpty())
      return counts;
    Cursor cursor = db.rawQuery("SELECT name, seq FROM sqlite_sequence", null);
    while (cursor.moveToNext()) counts.put(cursor.getString(0), cursor.getString(1));
    cursor.close();
    return counts;
  }

  private static Map<String, String> declaredTypes(SQLiteDatabase db, String table) {
    Map<String, String> types = new LinkedHashMap<>();
    Cursor cursor = db.rawQuery(
        "SELECT name, type FROM pragma_table_xinfo(?) WHERE hidden = 0", new String[] {table});
    while (cursor.moveToNext()) types.put(cursor.getString(0), cursor.getString(1));
    cursor.close();
    return types;
  }

  /** The case's renames, OLD=NEW, of those that start with the prefix, less the prefix. */
  private static Map<String, String> renames(Class<?> fixture, String field, String prefix)
      throws Exception {
    Map<String, String> renames = new LinkedHashMap<>();
    for (String rename : (String[]) fixture.getField(field).get(null))
      if (rename.startsWith(prefix))
        renames.put(rename.substring(prefix.length(), rename.indexOf('=')),
            rename.substring(rename.indexOf('=') + 1));
    return renames;
  }

  private static String orSame(Map<String, String> renames, String name) {
    return renames.containsKey(name) ? renames.get(name) : name;
  }

  private static List<String> strings(SQLiteDatabase db, String sql) {
    List<String> values = new ArrayList<>();
    Cursor cursor = db.rawQuery(sql, null);
    while (cursor.moveToNext()) values.add(cursor.getString(0));
    cursor.close();
    return values;
  }

  private static void check(String label, String what, Object expected, Object actual) {
    if (!String.valueOf(expected).equals(String.valueOf(actual)))
      fail(label, what + ": expected " + expected + ", got " + actual);
  }

  private static void fail(String label, String message) {
    ++failures;
    System.err.println("FAIL " + label + ": " + message);
  }
}
