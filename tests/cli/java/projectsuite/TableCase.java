package projectsuite;

import static projectsuite.SchemaCase.check;

import android.database.sqlite.SQLiteDatabase;
import android.database.sqlite.SQLiteDatabaseProbe;
import android.os.Parcel;
import android.os.Parcelable;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Parameter;
import java.sql.Connection;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Objects;

/**
 * One table's data source against the rows SQLite holds: findAll reads every row as stored
 * (NULL as null, blobs as their bytes, numbers in full); every row parcels and comes back the
 * same, as does a model with nothing set; and where the table is written, every row is found by
 * its key, updated by it (one row changed), deleted by it and inserted again, after which the
 * table holds what it held, value for value and type for type.
 */
final class TableCase {
  private final Class<?> dataSourceClass;
  private final SQLiteDatabase db;
  private final Connection stored;
  private final Object dataSource;
  private final Class<?> model;
  private final List<Field> fields = new ArrayList<Field>();
  private String[] columns;
  private String table;

  TableCase(Class<?> dataSourceClass, SQLiteDatabase db, Connection stored) throws Exception {
    this.dataSourceClass = dataSourceClass;
    this.db = db;
    this.stored = stored;
    this.dataSource = dataSourceClass.getConstructor(SQLiteDatabase.class).newInstance(db);
    String name = dataSourceClass.getName();
    this.model = Class.forName(name.substring(0, name.length() - "DataSource".length()));
    for (Field field : model.getDeclaredFields()) {
      if (!Modifier.isStatic(field.getModifiers())) {
        field.setAccessible(true);
        fields.add(field);
      }
    }
  }

  void run() throws Exception {
    Field columnsField = dataSourceClass.getDeclaredField("COLUMNS");
    columnsField.setAccessible(true);
    columns = ((String[]) columnsField.get(null)).clone();
    for (int c = 0; c < columns.length; ++c) columns[c] = columns[c].split(" AS ")[0];
    check(columns.length == fields.size(), model.getSimpleName() + ": a member per column");
    List<?> items = findAll();
    table = SQLiteDatabaseProbe.lastQueryTable(db);
    readsAsStored(items);
    for (Object item : items) parcelsBack(item);
    // A Kotlin model has no empty form: its NOT NULL columns take a value when it is made.
    if (hasEmptyConstructor())
      parcelsBack(model.getConstructor().newInstance());
    if (method("insert") != null)
      writesByKey(items);
  }

  private boolean hasEmptyConstructor() {
    for (java.lang.reflect.Constructor<?> constructor : model.getConstructors()) {
      if (constructor.getParameterCount() == 0)
        return true;
    }
    return false;
  }

  private String where() {
    return model.getSimpleName() + " (" + table + ")";
  }

  private Method method(String name) {
    for (Method method : dataSourceClass.getMethods()) {
      if (method.getName().equals(name))
        return method;
    }
    return null;
  }

  private List<?> findAll() throws Exception {
    return (List<?>) method("findAll").invoke(dataSource, null, null);
  }

  private void readsAsStored(List<?> items) throws Exception {
    StringBuilder select = new StringBuilder("SELECT ");
    for (String column : columns)
      select.append("typeof(").append(column).append("), ").append(column).append(", hex(")
          .append(column).append("), ");
    select.append("1 FROM ").append(table);
    List<String[]> rows = SchemaFacts.rows(stored, select.toString());
    check(rows.size() == items.size(), where() + ": findAll reads " + items.size() + " of "
        + rows.size() + " rows");
    for (int r = 0; r < rows.size(); ++r) {
      for (int c = 0; c < columns.length; ++c) {
        Object value = fields.get(c).get(items.get(r));
        String[] row = rows.get(r);
        check(holds(value, row[3 * c], row[3 * c + 1], row[3 * c + 2]),
            where() + " row " + r + ", " + columns[c] + ": read " + shown(value) + ", stored "
                + row[3 * c] + " " + row[3 * c + 1]);
      }
    }
  }

  /** Whether the model's value is what SQLite stores: the same number, text or bytes. */
  private static boolean holds(Object value, String type, String text, String hex) {
    if (type.equals("null"))
      return value == null;
    if (value instanceof byte[])
      return type.equals("blob") && hex(value).equals(hex);
    if (value instanceof Long)
      return type.equals("integer") && value.toString().equals(text);
    if (value instanceof Double)
      return type.equals("real") && (Double) value == Double.parseDouble(text);
    if (value instanceof String) {
      String read = (String) value;
      if (type.equals("integer"))
        return read.equals(text);
      if (type.equals("real"))
        return Double.parseDouble(read) == Double.parseDouble(text);
      return type.equals("text") && read.equals(text);
    }
    return false;
  }

  private static String hex(Object bytes) {
    StringBuilder text = new StringBuilder();
    for (byte b : (byte[]) bytes) text.append(String.format("%02X", b));
    return text.toString();
  }

  private static String shown(Object value) {
    return value instanceof byte[] ? "x'" + hex(value) + "'" : String.valueOf(value);
  }

  private void parcelsBack(Object item) throws Exception {
    Parcel parcel = Parcel.obtain();
    ((Parcelable) item).writeToParcel(parcel, 0);
    parcel.setDataPosition(0);
    Parcelable.Creator<?> creator = (Parcelable.Creator<?>) model.getField("CREATOR").get(null);
    Object back = creator.createFromParcel(parcel);
    check(parcel.dataPosition() == parcel.dataSize(), where() + ": the parcel is read to its end");
    check(same(back, item), where() + ": a parcel gives back " + fieldsOf(back) + " for "
        + fieldsOf(item));
  }

  private boolean same(Object a, Object b) throws Exception {
    for (Field field : fields) {
      if (!Objects.deepEquals(field.get(a), field.get(b)))
        return false;
    }
    return true;
  }

  private String fieldsOf(Object item) throws Exception {
    List<String> values = new ArrayList<String>();
    for (Field field : fields) values.add(field.getName() + "=" + shown(field.get(item)));
    return values.toString();
  }

  private Object[] keyOf(Method find, Object item) throws Exception {
    Parameter[] parameters = find.getParameters();
    Object[] key = new Object[parameters.length];
    for (int i = 0; i < key.length; ++i) key[i] = model.getDeclaredField(parameters[i].getName());
    for (int i = 0; i < key.length; ++i) {
      Field field = (Field) key[i];
      field.setAccessible(true);
      key[i] = field.get(item);
    }
    return key;
  }

  /** Every row, in some order, as SQLite stores it: each value's type and bytes. */
  private List<String> contents() throws Exception {
    StringBuilder select = new StringBuilder("SELECT ''");
    for (String column : columns) {
      if (!column.equals("rowid") && !column.equals("_rowid_") && !column.equals("oid"))
        select.append(" || typeof(").append(column).append(") || ':' || hex(").append(column)
            .append(") || ' '");
    }
    List<String> rows = new ArrayList<String>();
    for (String[] row : SchemaFacts.rows(stored, select + " FROM " + table)) rows.add(row[0]);
    Collections.sort(rows);
    return rows;
  }

  private void writesByKey(List<?> items) throws Exception {
    Method find = method("find");
    List<String> before = contents();
    for (Object item : items) {
      String row = where() + " " + fieldsOf(item);
      check(same(find.invoke(dataSource, keyOf(find, item)), item), row + ": find by its key");
      check((Integer) method("update").invoke(dataSource, item) == 1, row + ": update by its key");
      check((Integer) method("delete").invoke(dataSource, item) == 1, row + ": delete by its key");
      check(find.invoke(dataSource, keyOf(find, item)) == null, row + ": found once deleted");
      check((Long) method("insert").invoke(dataSource, item) != -1, row + ": insert");
      Object back = find.invoke(dataSource, keyOf(find, item));
      check(back != null && same(back, item), row + ": inserted again as it was");
    }
    check(contents().equals(before), where() + ": the table holds other rows after writing");
    if (!items.isEmpty())
      updatesOneRow(find, items.get(0));
  }

  /** A changed text in the first row reaches that row only. */
  private void updatesOneRow(Method find, Object item) throws Exception {
    List<String> keyNames = new ArrayList<String>();
    for (Parameter parameter : find.getParameters()) keyNames.add(parameter.getName());
    List<String> generated = new ArrayList<String>();
    for (String[] column : SchemaFacts.rows(stored, "SELECT name FROM pragma_table_xinfo("
             + SchemaFacts.quote(bare(table)) + ") WHERE hidden IN (2, 3)"))
      generated.add(column[0]);
    for (int c = 0; c < fields.size(); ++c) {
      Field field = fields.get(c);
      if (field.getType() != String.class || keyNames.contains(field.getName())
          || generated.contains(bare(columns[c])))
        continue;
      Object was = field.get(item);
      field.set(item, "changed");
      check((Integer) method("update").invoke(dataSource, item) == 1, where() + ": update");
      check(SchemaFacts.rows(stored, "SELECT 1 FROM " + table + " WHERE " + columns[c]
                + " = 'changed'").size() == 1, where() + ": update changed one row");
      field.set(item, was);
      method("update").invoke(dataSource, item);
      return;
    }
  }

  private static String bare(String sqlName) {
    return sqlName.startsWith("\"")
        ? sqlName.substring(1, sqlName.length() - 1).replace("\"\"", "\"") : sqlName;
  }
}
