package suite;

import static suite.GeneratedJavaSuite.run;

import android.content.ContentValues;
import android.database.Cursor;
import android.database.SQLException;
import android.database.sqlite.SQLiteException;
import android.database.sqlite.SQLiteDatabase;
import android.os.Parcel;

/** The behaviour of the Android doubles that the cases above rely on, as Android documents it. */
final class Doubles {
  private Doubles() {}

  static void runAll() {
    run("doubles: insert gives the row id, or -1 when SQLite refuses", Doubles::insert);
    run("doubles: a cursor reads NULL as 0 and null, and stands before its first row",
        Doubles::cursor);
    run("doubles: a cursor converts every stored type as Android's cursor window does",
        Doubles::conversions);
    run("doubles: getColumnIndexOrThrow throws for a column the query does not have",
        Doubles::columnIndexOrThrow);
    run("doubles: a Parcel reads back in the order it was written", Doubles::parcel);
  }

  private static void insert() throws Exception {
    final SQLiteDatabase db = SQLiteDatabase.create(null);
    db.execSQL("CREATE TABLE t (id INTEGER PRIMARY KEY, n TEXT NOT NULL)");
    ContentValues values = new ContentValues();
    values.put("n", "a");
    Check.equal(1L, db.insert("t", null, values), "first row id");
    values.put("id", 10L);
    Check.equal(10L, db.insert("t", null, values), "a row id given");
    values.putNull("n");
    Check.equal(-1L, db.insert("t", null, values), "a row SQLite refuses");
    Check.equal(-1L, db.insert("missing", null, values), "a table that is not there");
    Check.raises(SQLException.class, () -> db.execSQL("CREATE TABLE"), "execSQL of bad SQL");
  }

  private static void cursor() {
    SQLiteDatabase db = SQLiteDatabase.create(null);
    db.execSQL("CREATE TABLE t (i INTEGER, r REAL, s TEXT)");
    ContentValues values = new ContentValues();
    values.putNull("i");
    db.insert("t", null, values);
    Cursor empty = db.query("t", new String[] {"i"}, "i=1", null, null, null, null);
    Check.equal(0, empty.getCount(), "rows where none match");
    Check.that(!empty.moveToFirst() && !empty.moveToNext(), "no row to move to");
    Cursor c = db.query("t", new String[] {"i", "r", "s"}, null, null, null, null, null);
    Check.equal(-1, c.getPosition(), "position before the first row");
    Check.that(c.moveToNext() && !c.isAfterLast(), "moves to the one row");
    Check.equal(2, c.getColumnIndex("s"), "column index");
    Check.equal(2, c.getColumnIndex("S"), "column index in another letter case");
    Check.equal(-1, c.getColumnIndex("missing"), "index of a missing column");
    Check.equal(0L, c.getLong(0), "getLong of NULL");
    Check.equal(0.0, c.getDouble(1), "getDouble of NULL");
    Check.equal(null, c.getString(2), "getString of NULL");
    Check.that(!c.moveToNext() && c.isAfterLast(), "after the last row");
    c.close();
    Check.that(c.isClosed(), "closed");
  }

  /** One stored value, read through every getter: what each gives, or "throws: MESSAGE". */
  private static void conversions() throws Exception {
    SQLiteDatabase db = SQLiteDatabase.create(null);
    db.execSQL("CREATE TABLE t (v)");
    String[][] cases = {
        // stored, getType, getLong, getDouble, getString, getBlob (as text)
        {"NULL", "0", "0", "0.0", "null", "null"},
        {"42", "1", "42", "42.0", "42", "throws: INTEGER data in nativeGetBlob "},
        {"-2.5", "2", "-2", "-2.5", "-2.5", "throws: FLOAT data in nativeGetBlob "},
        {"1234567.89", "2", "1234567", "1234567.89", "1.23457e+06",
         "throws: FLOAT data in nativeGetBlob "},
        {"0.0001", "2", "0", "1.0E-4", "0.0001", "throws: FLOAT data in nativeGetBlob "},
        {"'12abc'", "3", "12", "12.0", "12abc", "12abc\0"},
        {"' 0x1F'", "3", "31", "0.0", " 0x1F", " 0x1F\0"},
        {"'010'", "3", "8", "10.0", "010", "010\0"},
        {"'99999999999999999999'", "3", "9223372036854775807", "1.0E20",
         "99999999999999999999", "99999999999999999999\0"},
        {"'abc'", "3", "0", "0.0", "abc", "abc\0"},
        {"x'4142'", "4", "throws: Unable to convert BLOB to long",
         "throws: Unable to convert BLOB to double", "throws: Unable to convert BLOB to string",
         "AB"},
    };
    for (String[] c : cases) {
      db.execSQL("DELETE FROM t");
      db.execSQL("INSERT INTO t VALUES (" + c[0] + ")");
      final Cursor cursor = db.query("t", new String[] {"v"}, null, null, null, null, null);
      cursor.moveToFirst();
      Check.equal(c[1], String.valueOf(cursor.getType(0)), c[0] + ": getType");
      Check.equal(c[2], read(() -> cursor.getLong(0)), c[0] + ": getLong");
      Check.equal(c[3], read(() -> cursor.getDouble(0)), c[0] + ": getDouble");
      Check.equal(c[4], read(() -> cursor.getString(0)), c[0] + ": getString");
      Check.equal(c[5], read(() -> {
        byte[] blob = cursor.getBlob(0);
        return blob == null ? null : new String(blob, "UTF-8");
      }), c[0] + ": getBlob");
      Check.equal(c[0].equals("NULL"), cursor.isNull(0), c[0] + ": isNull");
      cursor.close();
    }
  }

  interface Read {
    Object value() throws Exception;
  }

  private static String read(Read read) throws Exception {
    try {
      return String.valueOf(read.value());
    } catch (SQLiteException e) {
      return "throws: " + e.getMessage();
    }
  }

  private static void columnIndexOrThrow() throws Exception {
    SQLiteDatabase db = SQLiteDatabase.create(null);
    db.execSQL("CREATE TABLE t (\"first name\" TEXT)");
    final Cursor cursor =
        db.query("t", new String[] {"\"first name\""}, null, null, null, null, null);
    Check.equal(0, cursor.getColumnIndexOrThrow("first name"), "the name as the cursor has it");
    Check.raises(IllegalArgumentException.class,
        () -> cursor.getColumnIndexOrThrow("\"first name\""), "the name in SQL's quotes");
    cursor.close();
  }

  private static void parcel() {
    Parcel parcel = Parcel.obtain();
    parcel.writeLong(Long.MIN_VALUE);
    parcel.writeString("größe \"x\"");
    parcel.writeString(null);
    parcel.writeDouble(-0.5);
    parcel.writeByteArray(new byte[] {1, 2, 3, 4, 5});
    parcel.writeByteArray(null);
    parcel.writeByteArray(new byte[0]);
    parcel.writeInt(7);
    parcel.setDataPosition(0);
    Check.equal(Long.MIN_VALUE, parcel.readLong(), "long");
    Check.equal("größe \"x\"", parcel.readString(), "string");
    Check.equal(null, parcel.readString(), "null string");
    Check.equal(-0.5, parcel.readDouble(), "double");
    Check.that(java.util.Arrays.equals(new byte[] {1, 2, 3, 4, 5}, parcel.createByteArray()),
        "byte array");
    Check.equal(null, parcel.createByteArray(), "null byte array");
    Check.equal(0, parcel.createByteArray().length, "empty byte array");
    Check.equal(7, parcel.readInt(), "what follows a byte array, past its padding");
    Check.equal(0L, parcel.readLong(), "past the end");
  }
}
