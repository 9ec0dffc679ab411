#include "kotlin/KotlinFiles.h"
#include "kotlin/KotlinLayout.h"

#include <algorithm>

namespace tw {

namespace {

bool holdsBytes(const KotlinTable& table) {
  return std::any_of(table.columns.begin(), table.columns.end(),
                     [](const KotlinColumn& column) { return column.valueType == "ByteArray"; });
}

// The Parcel's own write and read of a value of the type; strings and arrays carry their null.
struct ParcelCalls {
  std::string write;
  std::string read;
};

ParcelCalls parcelCalls(const std::string& type) {
  if (type == "Long")
    return {"writeLong", "readLong()"};
  if (type == "Double")
    return {"writeDouble", "readDouble()"};
  if (type == "String")
    return {"writeString", "readString()"};
  return {"writeByteArray", "createByteArray()"};
}

void addWrites(Lines& lines, const KotlinColumn& column) {
  const std::string value = memberReference(column, {"dest", "flags"});
  const std::string& type = column.valueType;
  const ParcelCalls calls = parcelCalls(type);
  const bool flagged = column.nullable && (type == "Long" || type == "Double");
  if (flagged) {
    lines.add("        dest.writeInt(if (", value, " != null) 1 else 0)");
    lines.add("        ", value, "?.let { dest.", calls.write, "(it) }");
  } else {
    lines.add("        dest.", calls.write, "(", value, ")");
  }
}

std::string readExpression(const KotlinColumn& column) {
  const std::string& type = column.valueType;
  const ParcelCalls calls = parcelCalls(type);
  const bool number = type == "Long" || type == "Double";
  if (number)
    return column.nullable ? "if (source.readInt() != 0) source." + calls.read + " else null"
                           : "source." + calls.read;
  // Android declares the reads of a string or an array nullable; writeToParcel wrote a value.
  return "source." + calls.read + (column.nullable ? "" : "!!");
}

std::string equalsTerm(const KotlinColumn& column) {
  const std::string mine = memberReference(column, {"other"});
  const std::string theirs = "other." + column.name;
  const std::string& type = column.valueType;
  if (type == "ByteArray")
    return "Arrays.equals(" + mine + ", " + theirs + ")";
  if (type == "Double")
    return "compareValues(" + mine + ", " + theirs + ") == 0";
  return mine + " == " + theirs;
}

std::string hashTerm(const KotlinColumn& column) {
  const std::string value = memberReference(column, {"result"});
  if (column.valueType == "ByteArray")
    return "Arrays.hashCode(" + value + ")";
  return column.nullable ? value + "?.hashCode() ?: 0" : value + ".hashCode()";
}

// A data class compares arrays by identity, so a table with a blob gets both written out.
void addEqualsAndHashCode(Lines& lines, const KotlinTable& table) {
  lines.add("");
  lines.add(
      "    // Arrays compare by content, doubles as Double.equals does, so equal items hash "
      "alike.");
  lines.add("    override fun equals(other: Any?): Boolean {");
  lines.add("        if (this === other) return true");
  lines.add("        if (other !is ", table.className, ") return false");
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const bool last = i + 1 == table.columns.size();
    lines.add(i == 0 ? "        return " : "            ", equalsTerm(table.columns[i]),
              last ? "" : " &&");
  }
  lines.add("    }");
  lines.add("");
  lines.add("    override fun hashCode(): Int {");
  lines.add("        var result = ", hashTerm(table.columns[0]));
  for (std::size_t i = 1; i < table.columns.size(); ++i) {
    const std::string term = hashTerm(table.columns[i]);
    const bool elvis = term.find(" ?: ") != std::string::npos;
    lines.add("        result = 31 * result + ", elvis ? "(" + term + ")" : term);
  }
  lines.add("        return result");
  lines.add("    }");
}

}  // namespace

std::string kotlinModel(const KotlinTable& table, std::string_view package) {
  const std::string& name = table.className;
  const bool bytes = holdsBytes(table);
  Lines lines;
  lines.add("package ", kotlinPackage(package));
  lines.add("");
  lines.add("import android.os.Parcel");
  lines.add("import android.os.Parcelable");
  if (bytes)
    lines.add("import java.util.Arrays");
  lines.add("");
  std::vector<std::string> properties;
  for (const KotlinColumn& column : table.columns)
    properties.push_back((column.isVal ? "val " : "var ") + column.name + ": " + column.type +
                         (column.hasDefault ? " = null" : ""));
  addCall(lines, "", "data class " + name, properties, " : Parcelable {");
  if (bytes)
    addEqualsAndHashCode(lines, table);
  lines.add("");
  lines.add("    override fun describeContents(): Int = 0");
  lines.add("");
  lines.add("    override fun writeToParcel(dest: Parcel, flags: Int) {");
  for (const KotlinColumn& column : table.columns) addWrites(lines, column);
  lines.add("    }");
  lines.add("");
  lines.add("    companion object {");
  lines.add("        @JvmField");
  // The creator's own line where it fits, otherwise the object on the next, four spaces deeper.
  const std::string creator = "Parcelable.Creator<" + name + ">";
  const std::string declaration = "val CREATOR: " + creator + " =";
  const std::string object = "object : " + creator + " {";
  const bool oneLine = 8 + declaration.size() + 1 + object.size() <= 100;
  const std::string in = oneLine ? "            " : "                ";
  if (oneLine) {
    lines.add("        ", declaration, " ", object);
  } else {
    lines.add("        ", declaration);
    lines.add("            ", object);
  }
  std::vector<std::string> reads;
  for (const KotlinColumn& column : table.columns) reads.push_back(readExpression(column));
  addExpressionFunction(lines, in, "override fun createFromParcel(source: Parcel): " + name + " =",
                        name, reads);
  lines.add("");
  addExpressionFunction(lines, in,
                        "override fun newArray(size: Int): Array<" + name + "?> =", "arrayOfNulls",
                        {"size"});
  lines.add(in.substr(4), "}");
  lines.add("    }");
  lines.add("}");
  return kotlinText(lines);
}

}  // namespace tw
