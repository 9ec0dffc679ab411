package suite;

import static suite.GeneratedJavaSuite.run;

import android.content.ContentValues;
import android.database.Cursor;
import android.database.SQLException;
import android.database.sqlite.SQLiteDatabase;
import android.os.Parcel;

/** The behaviour of the Android doubles that the cases above rely on, as Android documents it. */
final class Doubles {
  private Doubles() {}

  static void runAll() {
    run("doubles: insert gives the row id, or -1 when SQLite refuses", Doubles::insert);
    run("doubles: a cursor reads NULL as 0 and null, and stands before its first row",
        Doubles::cursor);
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

  private static void parcel() {
    Parcel parcel = Parcel.obtain();
    parcel.writeLong(Long.MIN_VALUE);
    parcel.writeString("größe \"x\"");
    parcel.writeString(null);
    parcel.writeDouble(-0.5);
    parcel.setDataPosition(0);
    Check.equal(Long.MIN_VALUE, parcel.readLong(), "long");
    Check.equal("größe \"x\"", parcel.readString(), "string");
    Check.equal(null, parcel.readString(), "null string");
    Check.equal(-0.5, parcel.readDouble(), "double");
    Check.equal(0L, parcel.readLong(), "past the end");
  }
}
