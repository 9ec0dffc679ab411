package suite;

import android.content.Context;
import android.database.sqlite.SQLiteDatabase;
import android.database.sqlite.SQLiteOpenHelper;
import android.os.Parcel;
import android.os.Parcelable;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;

/**
 * One table's generated Java end to end, found by its names: the helper creates the table, and a
 * model object with every field set goes through insert, find, find all, update, find, a Parcel
 * and delete, each result checked against what was written.
 */
final class RoundTrip {
  private final Class<?> model;
  private final Object data;
  private final String klass;
  private final String key;

  private RoundTrip(Class<?> model, Object data, String klass, String key) {
    this.model = model;
    this.data = data;
    this.klass = klass;
    this.key = key;
  }

  static Context context() {
    return new Context() {};
  }

  static void run(String pkg, String klass, String table, String key) throws Exception {
    Class<?> helperClass = Class.forName(pkg + ".OpenHelper");
    SQLiteOpenHelper helper =
        (SQLiteOpenHelper) helperClass.getConstructor(Context.class).newInstance(context());
    SQLiteDatabase database = helper.getWritableDatabase();
    Object data = Class.forName(pkg + ".DataSource")
                      .getConstructor(SQLiteDatabase.class)
                      .newInstance(database);
    RoundTrip trip = new RoundTrip(Class.forName(pkg + "." + klass), data, klass, key);
    String keyColumn = (String) helperClass.getField(table + "_" + key).get(null);
    trip.run(keyColumn);
    helper.close();
  }

  private void run(String keyColumn) throws Exception {
    Object written = model.getConstructor().newInstance();
    fill(written, 1);
    Check.that(call("insert", written) == written, "insert returns the object it was given");
    Object id = get(written, key);
    Check.that(id instanceof Long && (Long) id > 0, "insert sets the key to the row id: " + id);
    String byKey = keyColumn + "=" + id;
    expectSame(written, call("find", byKey), "find by the key");
    List<?> all = (List<?>) call("findAll", (Object) null);
    Check.equal(1, all.size(), "rows found by find all");
    expectSame(written, all.get(0), "find all");

    fill(written, 2);
    Check.equal(1, call("update", written), "rows changed by update");
    expectSame(written, call("find", byKey), "find after update");

    Parcel parcel = Parcel.obtain();
    ((Parcelable) written).writeToParcel(parcel, 0);
    parcel.setDataPosition(0);
    Parcelable.Creator<?> creator = (Parcelable.Creator<?>) model.getField("CREATOR").get(null);
    expectSame(written, creator.createFromParcel(parcel), "read back from a Parcel");
    Check.equal(parcel.dataSize(), parcel.dataPosition(), "the Parcel is read to its end");
    Check.equal(3, creator.newArray(3).length, "newArray");

    Check.equal(true, call("delete", written), "delete reports the row deleted");
    Check.equal(0, ((List<?>) call("findAll", (Object) null)).size(), "rows left after delete");
    Check.equal(null, call("find", byKey), "find after delete");
  }

  /** Calls the data-access method named after the operation and the class, e.g. insertPerson. */
  private Object call(String operation, Object argument) throws Exception {
    for (Method method : data.getClass().getMethods()) {
      if (method.getName().equals(operation + klass))
        return method.invoke(data, argument);
    }
    throw new AssertionError("no method " + operation + klass);
  }

  /** Sets every field but the key to a value of its own, different for each round. */
  private void fill(Object object, int round) throws Exception {
    for (Method setter : accessors(object.getClass(), "set", 1)) {
      String field = setter.getName().substring(3);
      if (field.equals(key))
        continue;
      int seed = 10 * round + Math.abs(field.hashCode() % 7) + 1;
      Class<?> type = setter.getParameterTypes()[0];
      if (type == Long.class) {
        setter.invoke(object, 1000L * seed + 7);
      } else if (type == Double.class) {
        setter.invoke(object, seed + 0.375);
      } else if (type == String.class) {
        setter.invoke(object, "it's \"" + field + "\" n°" + seed);
      } else {
        throw new AssertionError("no sample value of " + type + " for " + setter.getName());
      }
    }
  }

  private static void expectSame(Object expected, Object actual, String what) throws Exception {
    Check.that(actual != null, what + ": nothing came back");
    for (Method getter : accessors(expected.getClass(), "get", 0)) {
      Check.equal(getter.invoke(expected), getter.invoke(actual), what + ", " + getter.getName());
    }
  }

  private static Object get(Object object, String field) throws Exception {
    return object.getClass().getMethod("get" + field).invoke(object);
  }

  private static List<Method> accessors(Class<?> type, String prefix, int parameters) {
    List<Method> found = new ArrayList<Method>();
    for (Method method : type.getDeclaredMethods()) {
      if (method.getName().startsWith(prefix) && method.getParameterTypes().length == parameters) {
        found.add(method);
      }
    }
    Check.that(!found.isEmpty(), type + " has " + prefix + "ters");
    return found;
  }
}
