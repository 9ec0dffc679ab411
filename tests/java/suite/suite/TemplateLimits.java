package suite;

import static suite.GeneratedJavaSuite.run;

import android.content.ContentValues;
import android.database.SQLException;
import android.database.sqlite.SQLiteDatabase;
import android.database.sqlite.SQLiteDatabaseProbe;
import android.os.Parcel;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;
import javax.tools.Diagnostic;
import javax.tools.DiagnosticCollector;
import javax.tools.JavaCompiler;
import javax.tools.JavaFileObject;
import javax.tools.StandardJavaFileManager;
import javax.tools.ToolProvider;

/**
 * What the template does by design and the README lists as its limits: each case shows the
 * behaviour as it stands, so that a change to it is seen here.
 */
final class TemplateLimits {
  private TemplateLimits() {}

  static void runAll(final File failing) {
    run("without id or one INTEGER PRIMARY KEY, insert and delete name setID and getID",
        () -> noKeyDoesNotCompile(new File(failing, "no_key_insert_delete")));
    run("a table without fields gives a model that does not compile",
        () -> noFieldsDoesNotCompile(new File(failing, "no_fields")));
    run("an id that is not the INTEGER PRIMARY KEY is overwritten by the row id",
        TemplateLimits::looseId);
    run("update keys on the first field only", TemplateLimits::firstFieldKey);
    run("NULL reads back as 0 from getLong and getDouble", TemplateLimits::nullReadsAsZero);
    run("writeToParcel throws NullPointerException for an unset Long or Double",
        TemplateLimits::unsetNumberInParcel);
    run("find and find all leave their cursor open", TemplateLimits::cursorsLeftOpen);
    run("a field named like an SQL keyword gives a table SQLite refuses",
        TemplateLimits::keywordName);
  }

  private static void noKeyDoesNotCompile(File folder) throws IOException {
    List<Diagnostic<? extends JavaFileObject>> errors =
        compileErrors(folder, "OpenHelper.java", "Visit.java", "DataSource.java");
    StringBuilder messages = new StringBuilder();
    for (Diagnostic<? extends JavaFileObject> e : errors) {
      Check.that(e.getSource().getName().endsWith("DataSource.java"),
          "an error outside the data-access class: " + e);
      messages.append(e.getMessage(Locale.ROOT)).append('\n');
    }
    Check.that(messages.indexOf("setID(long)") >= 0, "insert calls setID: " + messages);
    Check.that(messages.indexOf("getID()") >= 0, "delete calls getID: " + messages);
  }

  private static void noFieldsDoesNotCompile(File folder) throws IOException {
    File model = new File(folder, "Empty.java");
    int emptyMember =
        Files.readAllLines(model.toPath(), StandardCharsets.UTF_8).indexOf("private  ;");
    Check.that(emptyMember >= 0, "the model declares an empty member");
    boolean there = false;
    for (Diagnostic<? extends JavaFileObject> e : compileErrors(folder, "Empty.java")) {
      there |= e.getLineNumber() == emptyMember + 1;
    }
    Check.that(there, "an error on the line of the empty member");
  }

  /** Compiles the files against the suite's own classpath, the doubles on it; none may pass. */
  private static List<Diagnostic<? extends JavaFileObject>> compileErrors(
      File folder, String... names) throws IOException {
    JavaCompiler javac = ToolProvider.getSystemJavaCompiler();
    Check.that(javac != null, "the suite runs on a JDK, whose compiler it needs");
    DiagnosticCollector<JavaFileObject> diagnostics = new DiagnosticCollector<JavaFileObject>();
    File classes = Files.createTempDirectory(folder.toPath().getParent(), "classes").toFile();
    try (StandardJavaFileManager files =
             javac.getStandardFileManager(diagnostics, Locale.ROOT, StandardCharsets.UTF_8)) {
      List<File> sources = new ArrayList<File>();
      for (String name : names) sources.add(new File(folder, name));
      List<String> options = Arrays.asList(
          "--release", "8", "-cp", System.getProperty("java.class.path"), "-d", classes.getPath());
      boolean compiled = javac
                             .getTask(null, files, diagnostics, options, null,
                                 files.getJavaFileObjectsFromFiles(sources))
                             .call();
      Check.that(!compiled, folder.getName() + " compiled");
    }
    List<Diagnostic<? extends JavaFileObject>> errors =
        new ArrayList<Diagnostic<? extends JavaFileObject>>();
    for (Diagnostic<? extends JavaFileObject> d : diagnostics.getDiagnostics()) {
      if (d.getKind() == Diagnostic.Kind.ERROR)
        errors.add(d);
    }
    return errors;
  }

  private static void looseId() {
    loose_id.DataSource data =
        new loose_id.DataSource(new loose_id.OpenHelper(RoundTrip.context()).getWritableDatabase());
    loose_id.Entry entry = new loose_id.Entry();
    entry.setID(42L);
    entry.setNAME("n");
    data.insertEntry(entry);
    Check.equal(1L, entry.getID(), "the object's id after insert");
    Check.equal(42L, data.findAllEntry(null).get(0).getID(), "the id the row holds");
  }

  private static ContentValues visit(long room, long day, String guest) {
    ContentValues values = new ContentValues();
    values.put(no_key.OpenHelper.VISIT_ROOM, room);
    values.put(no_key.OpenHelper.VISIT_DAY, day);
    values.put(no_key.OpenHelper.VISIT_GUEST, guest);
    return values;
  }

  private static void firstFieldKey() {
    SQLiteDatabase db = new no_key.OpenHelper(RoundTrip.context()).getWritableDatabase();
    db.insert(no_key.OpenHelper.TABLE_VISIT, null, visit(1, 1, "Ann"));
    db.insert(no_key.OpenHelper.TABLE_VISIT, null, visit(1, 2, "Bob"));
    db.insert(no_key.OpenHelper.TABLE_VISIT, null, visit(2, 1, "Cy"));
    no_key.Visit bob = new no_key.DataSource(db).findVisit("day=2");
    bob.setGUEST("Bea");
    Check.equal(2, new no_key.DataSource(db).updateVisit(bob), "rows of room 1 changed");
    List<String> guests = new ArrayList<String>();
    for (no_key.Visit v : new no_key.DataSource(db).findAllVisit(null)) guests.add(v.getGUEST());
    Check.equal("[Bea, Bea, Cy]", guests.toString(), "guests");
  }

  private static void nullReadsAsZero() {
    all_types.DataSource data = new all_types.DataSource(
        new all_types.OpenHelper(RoundTrip.context()).getWritableDatabase());
    all_types.AllTypes unset = data.insertAllTypes(new all_types.AllTypes());
    all_types.AllTypes read = data.findAllTypes("id=" + unset.getID());
    Check.equal(0L, read.getCOUNT(), "an INTEGER NULL");
    Check.equal(0.0, read.getRATIO(), "a REAL NULL");
    Check.equal(null, read.getTITLE(), "a TEXT NULL");
  }

  private static void unsetNumberInParcel() throws Exception {
    final person.Person person = new person.Person();
    person.setID(1L);
    person.setNAME("n");
    Check.raises(NullPointerException.class,
        () -> person.writeToParcel(Parcel.obtain(), 0), "writeToParcel with no price");
  }

  private static void keywordName() throws Exception {
    final parcel_names.OpenHelper helper = new parcel_names.OpenHelper(RoundTrip.context());
    SQLException refused =
        Check.raises(SQLException.class, helper::getWritableDatabase, "creating a column named in");
    Check.that(refused.getMessage().contains("near \"in\": syntax error"), refused.getMessage());
  }

  private static void cursorsLeftOpen() {
    SQLiteDatabase db = new person.OpenHelper(RoundTrip.context()).getWritableDatabase();
    person.DataSource data = new person.DataSource(db);
    data.findPerson("id=1");
    data.findAllPerson(null);
    Check.equal(2, SQLiteDatabaseProbe.openCursors(db), "cursors left open");
  }
}
