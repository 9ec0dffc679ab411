package com.example.app;

import android.content.Context;
import android.database.sqlite.SQLiteDatabase;
import java.util.List;

/**
 * Runs the data layer that tablewright-gen project wrote for tests/cli/fixtures/app.sql: every
 * table through every method it was given, on the database its OpenHelper creates.
 */
public class ProjectRoundTrip {
  private static void check(boolean condition, String what) {
    if (!condition)
      throw new AssertionError(what);
  }

  public static void main(String[] args) {
    Context context = new Context() {};
    people(context);
    orders(context);
    tags(context);
    links(context);
    cursors(context);
    androidsOwnTable();
    System.out.println("every table inserted, found, updated and deleted");
  }

  private static void people(Context context) {
    PersonDataSource people = new PersonDataSource(context);
    people.open();
    Person ann = new Person();
    ann.setNAME("Ann");
    ann.setPRICE(2.5);
    people.insertPerson(ann);
    check(ann.getID() != null && ann.getID() > 0, "insert sets the new row's id");
    Person found = people.findPerson(OpenHelper.PERSON_ID + "=" + ann.getID());
    check(found.getNAME().equals("Ann") && found.getPRICE() == 2.5, "find reads every field");
    found.setNAME("Bob");
    check(people.updatePerson(found) == 1, "update changes the row");
    List<Person> all = people.findAllPerson(null);
    check(all.size() == 1 && all.get(0).getNAME().equals("Bob"), "find all reads the update");
    check(people.deletePerson(found), "delete removes the row");
    check(people.findAllPerson(null).isEmpty(), "nothing is left");
    people.close();
  }

  // The table "order" with its columns "group", class and "first name": quoted in SQL, renamed
  // in Java.
  private static void orders(Context context) {
    OrderDataSource orders = new OrderDataSource(context);
    orders.open();
    Order order = new Order();
    order.setGROUP("tools");
    order.setCLASS_("A");
    order.setFIRST_NAME("Eve");
    order.setQUANTITY(3L);
    orders.insertOrder(order);
    Order found = orders.findOrder(OpenHelper.ORDER_ID + "=" + order.getID());
    check(found.getGROUP().equals("tools") && found.getCLASS_().equals("A")
            && found.getFIRST_NAME().equals("Eve") && found.getQUANTITY() == 3L,
        "the adapted names read back what was written");
    found.setQUANTITY(4L);
    check(orders.updateOrder(found) == 1, "update keys on id");
    check(orders.findAllOrder(OpenHelper.ORDER_GROUP + "='tools'").get(0).getQUANTITY() == 4L,
        "a quoted column serves a where clause");
    check(orders.deleteOrder(found), "delete keys on id");
    orders.close();
  }

  // The key is tag_key, the one INTEGER PRIMARY KEY.
  private static void tags(Context context) {
    TagDataSource tags = new TagDataSource(context);
    tags.open();
    Tag tag = new Tag();
    tag.setLABEL("red");
    tags.insertTag(tag);
    check(tag.getTAG_KEY() != null, "insert sets the key that is not named id");
    tag.setLABEL("blue");
    check(tags.updateTag(tag) == 1, "update keys on tag_key");
    check(tags.findTag(null).getLABEL().equals("blue"), "find reads the update");
    check(tags.deleteTag(tag), "delete keys on tag_key");
    tags.close();
  }

  // A composite key: only the queries are written, and they read rows made elsewhere.
  private static void links(Context context) {
    OpenHelper helper = new OpenHelper(context);
    SQLiteDatabase db = helper.getWritableDatabase();
    db.execSQL("INSERT INTO link VALUES (1, 2, 'first'), (1, 3, 'second')");
    helper.close();
    LinkDataSource links = new LinkDataSource(context);
    links.open();
    check(links.findAllLink(null).size() == 2, "find all reads every row");
    check(links.findLink(OpenHelper.LINK_B + "=3").getNOTE().equals("second"), "find reads one");
    links.close();
  }

  // Android makes android_metadata in every database itself: an OpenHelper that created it too
  // would fail in onCreate.
  private static void androidsOwnTable() {
    try {
      Class.forName("com.example.app.Android_metadata");
      throw new AssertionError("android_metadata got a model class");
    } catch (ClassNotFoundException expected) {
    }
  }

  // A table named like the Cursor the data source uses: its class is Cursor_.
  private static void cursors(Context context) {
    Cursor_DataSource cursors = new Cursor_DataSource(context);
    cursors.open();
    Cursor_ row = new Cursor_();
    row.setVALUE("bytes");
    cursors.insertCursor_(row);
    check(cursors.findCursor_(null).getVALUE().equals("bytes"), "find reads the row");
    check(cursors.deleteCursor_(row), "delete removes it");
    cursors.close();
  }
}
