package android.os;

import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.util.Arrays;

/**
 * Test double of android.os.Parcel: values go into one byte buffer at the data position, as on
 * Android, in 4-byte units, and are read back from it in the order they were written. A value read
 * with another type than it was written with comes back as those bytes read that way, and reading
 * past the end gives 0 or null, as Android does.
 */
public final class Parcel {
  private byte[] data = new byte[64];
  private int size;
  private int position;

  private Parcel() {}

  public static Parcel obtain() { return new Parcel(); }

  public final void recycle() {
    size = 0;
    position = 0;
  }

  public final int dataSize() { return size; }

  public final int dataPosition() { return position; }

  public final void setDataPosition(int pos) { position = pos; }

  public final void writeInt(int val) { writeBytes(buffer(4).putInt(val)); }

  public final void writeLong(long val) { writeBytes(buffer(8).putLong(val)); }

  public final void writeDouble(double val) { writeBytes(buffer(8).putDouble(val)); }

  /** The length in UTF-16 units, or -1 for null, then the units and a terminating zero unit. */
  public final void writeString(String val) {
    if (val == null) {
      writeInt(-1);
      return;
    }
    writeInt(val.length());
    ByteBuffer units = buffer(padded(2 * (val.length() + 1)));
    for (int i = 0; i < val.length(); ++i) units.putChar(val.charAt(i));
    writeBytes(units);
  }

  /** The length, or -1 for null, then the bytes, padded to 4-byte units. */
  public final void writeByteArray(byte[] b) {
    if (b == null) {
      writeInt(-1);
      return;
    }
    writeInt(b.length);
    ByteBuffer bytes = buffer(padded(b.length));
    bytes.put(b);
    writeBytes(bytes);
  }

  public final byte[] createByteArray() {
    int length = readInt();
    if (length < 0)
      return null;
    byte[] b = new byte[length];
    readBytes(padded(length)).get(b);
    return b;
  }

  public final int readInt() { return readBytes(4).getInt(); }

  public final long readLong() { return readBytes(8).getLong(); }

  public final double readDouble() { return readBytes(8).getDouble(); }

  public final String readString() {
    int length = readInt();
    if (length < 0)
      return null;
    ByteBuffer units = readBytes(padded(2 * (length + 1)));
    StringBuilder val = new StringBuilder(length);
    for (int i = 0; i < length; ++i) val.append(units.getChar());
    return val.toString();
  }

  private static int padded(int bytes) { return (bytes + 3) & ~3; }

  private static ByteBuffer buffer(int bytes) {
    return ByteBuffer.allocate(bytes).order(ByteOrder.LITTLE_ENDIAN);
  }

  private void writeBytes(ByteBuffer bytes) {
    int end = position + bytes.capacity();
    if (end > data.length)
      data = Arrays.copyOf(data, Math.max(end, 2 * data.length));
    System.arraycopy(bytes.array(), 0, data, position, bytes.capacity());
    position = end;
    size = Math.max(size, end);
  }

  /** The next bytes, zero where they run past the data; the position moves on in any case. */
  private ByteBuffer readBytes(int bytes) {
    ByteBuffer read = buffer(bytes);
    int available = Math.min(bytes, size - position);
    if (available > 0)
      read.put(data, position, available);
    position += bytes;
    read.rewind();
    return read;
  }
}
