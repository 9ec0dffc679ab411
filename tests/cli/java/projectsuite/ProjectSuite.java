package projectsuite;

import java.io.File;
import java.nio.file.Files;
import java.util.List;

/**
 * Runs, for every schema that generate-project wrote a data layer for, the checks of
 * SchemaCase: the schema onCreate makes, and every row of the filled database read, written and
 * parcelled through the generated classes. Names each schema with the first check that fails.
 */
public final class ProjectSuite {
  private ProjectSuite() {}

  public static void main(String[] args) throws Exception {
    File work = new File(args[0]);
    List<String> schemas = Files.readAllLines(new File(work, "schemas.txt").toPath());
    int failed = 0;
    for (String schema : schemas) {
      try {
        new SchemaCase(work, schema).run();
        System.out.println("ok      " + schema);
      } catch (Throwable e) {
        ++failed;
        System.out.println("FAILED  " + schema + ": " + e);
        e.printStackTrace(System.out);
      }
    }
    if (failed > 0) {
      System.out.println(failed + " of " + schemas.size() + " schemas failed");
      System.exit(1);
    }
  }
}
