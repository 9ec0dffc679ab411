package suite;

import static suite.GeneratedJavaSuite.run;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** Keys other than id, text keys that hold SQL, and names that the Parcel parameters hid. */
final class MendedFaults {
  private MendedFaults() {}

  static void runAll() {
    run("insert sets Android's _id and delete removes that row", MendedFaults::androidId);
    run("update binds a text key: a quote and x OR 1=1 change one row", MendedFaults::textFirst);
    run("delete binds a text id: x OR 1=1 removes one row", MendedFaults::textId);
    run("insert keeps a real id, by which delete removes the row", MendedFaults::realId);
    run("fields named flags, in and dest come back from a Parcel", MendedFaults::parcelNames);
  }

  private static void androidId() {
    android_id.DataSource data = new android_id.DataSource(
        new android_id.OpenHelper(RoundTrip.context()).getWritableDatabase());
    android_id.Item first = new android_id.Item();
    first.setTITLE("first");
    android_id.Item second = new android_id.Item();
    second.setTITLE("second");
    data.insertItem(first);
    data.insertItem(second);
    Check.equal(1L, first.get_ID(), "first row id");
    Check.equal(2L, second.get_ID(), "second row id");
    Check.that(data.deleteItem(first), "delete reports the first row deleted");
    List<android_id.Item> left = data.findAllItem(null);
    Check.equal(1, left.size(), "rows left");
    Check.equal("second", left.get(0).getTITLE(), "the row left");
    Check.that(!data.deleteItem(first), "a second delete finds no row");
  }

  private static text_first.Note note(String title, String body) {
    text_first.Note note = new text_first.Note();
    note.setTITLE(title);
    note.setBODY(body);
    return note;
  }

  private static void textFirst() {
    text_first.DataSource data = new text_first.DataSource(
        new text_first.OpenHelper(RoundTrip.context()).getWritableDatabase());
    text_first.Note quote = data.insertNote(note("it's", "a"));
    text_first.Note sql = data.insertNote(note("x OR 1=1", "b"));
    data.insertNote(note("plain", "c"));
    sql.setBODY("changed");
    Check.equal(1, data.updateNote(sql), "rows changed for x OR 1=1");
    quote.setBODY("quoted");
    Check.equal(1, data.updateNote(quote), "rows changed for it's");
    Map<String, String> bodies = new TreeMap<String, String>();
    for (text_first.Note n : data.findAllNote(null)) bodies.put(n.getTITLE(), n.getBODY());
    Check.equal("{it's=quoted, plain=c, x OR 1=1=changed}", bodies.toString(), "bodies by title");
  }

  private static text_id.Tag tag(String id, String label) {
    text_id.Tag tag = new text_id.Tag();
    tag.setID(id);
    tag.setLABEL(label);
    return tag;
  }

  private static List<String> ids(List<text_id.Tag> tags) {
    List<String> ids = new ArrayList<String>();
    for (text_id.Tag t : tags) ids.add(t.getID());
    return ids;
  }

  private static void textId() {
    text_id.DataSource data =
        new text_id.DataSource(new text_id.OpenHelper(RoundTrip.context()).getWritableDatabase());
    text_id.Tag quote = data.insertTag(tag("it's", "q"));
    text_id.Tag sql = data.insertTag(tag("x OR 1=1", "s"));
    data.insertTag(tag("a", "p"));
    Check.equal("x OR 1=1", sql.getID(), "insert keeps a text id");
    Check.that(data.deleteTag(sql), "delete reports x OR 1=1 deleted");
    Check.equal("[it's, a]", ids(data.findAllTag(null)).toString(), "ids after the first delete");
    Check.that(data.deleteTag(quote), "delete reports it's deleted");
    Check.equal("[a]", ids(data.findAllTag(null)).toString(), "ids after the second delete");
  }

  private static void realId() {
    real_id.DataSource data =
        new real_id.DataSource(new real_id.OpenHelper(RoundTrip.context()).getWritableDatabase());
    real_id.Reading reading = new real_id.Reading();
    reading.setID(2.5);
    reading.setPLACE("lab");
    data.insertReading(reading);
    Check.equal(2.5, reading.getID(), "the id after insert");
    Check.equal(2.5, data.findReading("id=2.5").getID(), "the id the row holds");
    Check.that(data.deleteReading(reading), "delete reports the row deleted");
    Check.equal(0, data.findAllReading(null).size(), "rows left");
  }

  private static void parcelNames() {
    parcel_names.Packet written = new parcel_names.Packet();
    written.setID(1L);
    written.setFLAGS(77L);
    written.setIN("in");
    written.setDEST(2.5);
    android.os.Parcel parcel = android.os.Parcel.obtain();
    written.writeToParcel(parcel, 0);
    parcel.setDataPosition(0);
    parcel_names.Packet read = parcel_names.Packet.CREATOR.createFromParcel(parcel);
    Check.equal(77L, read.getFLAGS(), "flags");
    Check.equal("in", read.getIN(), "in");
    Check.equal(2.5, read.getDEST(), "dest");
  }
}
