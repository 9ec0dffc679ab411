package suite;

import java.util.Objects;

/** The suite's assertions: each failure names what was checked. */
final class Check {
  private Check() {}

  static void equal(Object expected, Object actual, String what) {
    if (!Objects.equals(expected, actual)) {
      throw new AssertionError(what + ": expected <" + expected + "> but was <" + actual + ">");
    }
  }

  static void that(boolean condition, String what) {
    if (!condition)
      throw new AssertionError(what);
  }

  interface Body {
    void run() throws Exception;
  }

  static <T extends Throwable> T raises(Class<T> type, Body body, String what) throws Exception {
    try {
      body.run();
    } catch (Throwable e) {
      if (type.isInstance(e))
        return type.cast(e);
      throw new AssertionError(what + ": expected " + type.getName() + " but got " + e, e);
    }
    throw new AssertionError(what + ": expected " + type.getName() + " but nothing was thrown");
  }
}
