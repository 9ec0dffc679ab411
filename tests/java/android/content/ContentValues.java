package android.content;

import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Set;

/**
 * Test double of android.content.ContentValues with Android's full set of put overloads, so that a
 * call resolves here to the same overload as in an app, or fails to compile as it would there.
 */
public final class ContentValues {
  private final Map<String, Object> values = new LinkedHashMap<String, Object>();

  public ContentValues() {}

  public void put(String key, String value) { values.put(key, value); }

  public void put(String key, Byte value) { values.put(key, value); }

  public void put(String key, Short value) { values.put(key, value); }

  public void put(String key, Integer value) { values.put(key, value); }

  public void put(String key, Long value) { values.put(key, value); }

  public void put(String key, Float value) { values.put(key, value); }

  public void put(String key, Double value) { values.put(key, value); }

  public void put(String key, Boolean value) { values.put(key, value); }

  public void put(String key, byte[] value) { values.put(key, value); }

  public void putNull(String key) { values.put(key, null); }

  public Object get(String key) { return values.get(key); }

  public boolean containsKey(String key) { return values.containsKey(key); }

  public int size() { return values.size(); }

  public boolean isEmpty() { return values.isEmpty(); }

  public Set<String> keySet() { return values.keySet(); }
}
