package suite;

import java.io.File;
import java.lang.reflect.InvocationTargetException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.List;

/**
 * Runs the generated Java of every table that write_java_sources wrote: the round trip of each
 * table in round-trips.tsv, then the cases of the mended faults, of the template's limits and of
 * the doubles themselves. Prints one line per case and exits with 1 when any case failed.
 */
public final class GeneratedJavaSuite {
  private static int failures;

  private GeneratedJavaSuite() {}

  static void run(String name, Check.Body body) {
    try {
      body.run();
      System.out.println("ok   " + name);
    } catch (Throwable e) {
      ++failures;
      Throwable cause = e instanceof InvocationTargetException ? e.getCause() : e;
      System.out.println("FAIL " + name + ": " + cause);
      cause.printStackTrace(System.out);
    }
  }

  public static void main(String[] args) throws Exception {
    final File work = new File(args[0]);
    List<String> roundTrips =
        Files.readAllLines(new File(work, "round-trips.tsv").toPath(), StandardCharsets.UTF_8);
    for (String line : roundTrips) {
      final String[] table = line.split("\t");
      Check.that(table.length == 4, "round-trips.tsv: not package, class, table, key: " + line);
      run("round trip of " + table[0], () -> RoundTrip.run(table[0], table[1], table[2], table[3]));
    }
    Check.that(roundTrips.size() >= 10, "the table of round trips is there");
    MendedFaults.runAll();
    TemplateLimits.runAll(new File(work, "failing"));
    Doubles.runAll();
    if (failures > 0) {
      System.out.println(failures + " case(s) failed");
      System.exit(1);
    }
  }
}
