#include "java/JavaFiles.h"
#include "java/JavaForms.h"
#include "java/JavaText.h"

#include <vector>

namespace tw {

namespace {

// A member of the model: a column's, or the rowid's where the table has no key.
struct Member {
  std::string name;
  std::string type;
  ValueType valueType;
};

std::vector<Member> membersOf(const TableDescription& table) {
  std::vector<Member> members;
  if (table.keyKind == KeyKind::Rowid)
    members.push_back({table.rowidProperty, "Long", ValueType::Long});
  for (const ColumnDescription& column : table.columns)
    members.push_back({column.property, javaType(column.type), column.type});
  return members;
}

void creatorLines(JavaText& out, const std::string& klass) {
  out.line(1, "public static final Parcelable.Creator<", klass, "> CREATOR =");
  out.line(3, "new Parcelable.Creator<", klass, ">() {");
  out.line(4, "@Override");
  out.line(4, "public ", klass, " createFromParcel(Parcel in) {");
  out.line(5, "return new ", klass, "(in);");
  out.line(4, "}");
  out.blank();
  out.line(4, "@Override");
  out.line(4, "public ", klass, "[] newArray(int size) {");
  out.line(5, "return new ", klass, "[size];");
  out.line(4, "}");
  out.line(3, "};");
}

// Long and Double are written behind a flag saying whether there is a value, so that an unset
// member parcels and comes back null; String and byte[] carry null themselves.
void parcelReadLines(JavaText& out, const Member& member) {
  if (parcelsWithFlag(member.valueType)) {
    out.line(2, "if (in.readInt() != 0) {");
    out.line(3, "this.", member.name, " = in.", parcelReader(member.valueType), "();");
    out.line(2, "}");
  } else {
    out.line(2, "this.", member.name, " = in.", parcelReader(member.valueType), "();");
  }
}

void parcelWriteLines(JavaText& out, const Member& member) {
  if (parcelsWithFlag(member.valueType)) {
    out.line(2, "dest.writeInt(this.", member.name, " != null ? 1 : 0);");
    out.line(2, "if (this.", member.name, " != null) {");
    out.line(3, "dest.", parcelWriter(member.valueType), "(this.", member.name, ");");
    out.line(2, "}");
  } else {
    out.line(2, "dest.", parcelWriter(member.valueType), "(this.", member.name, ");");
  }
}

}  // namespace

std::string modelFile(const TableDescription& table, std::string_view package) {
  const std::string& klass = table.className;
  const std::vector<Member> members = membersOf(table);
  JavaText out;
  out.line(0, "package ", package, ";");
  out.blank();
  out.line(0, "import android.os.Parcel;");
  out.line(0, "import android.os.Parcelable;");
  out.blank();
  // The table is named through its constant: its own name may hold anything, "*/" too.
  out.line(0, "/** A row of {@link OpenHelper#TABLE_", table.constant, "}. */");
  out.line(0, "public class ", klass, " implements Parcelable {");
  creatorLines(out, klass);
  out.blank();
  for (const Member& member : members) out.line(1, "private ", member.type, " ", member.name, ";");
  out.blank();
  out.line(1, "public ", klass, "() {");
  out.line(1, "}");
  out.blank();
  out.line(1, "protected ", klass, "(Parcel in) {");
  for (const Member& member : members) parcelReadLines(out, member);
  out.line(1, "}");
  for (const Member& member : members) {
    out.blank();
    out.line(1, "public ", member.type, " ", getter(member.name), "() {");
    out.line(2, "return ", member.name, ";");
    out.line(1, "}");
    out.blank();
    out.line(1, "public void ", setter(member.name), "(", member.type, " ", member.name, ") {");
    out.line(2, "this.", member.name, " = ", member.name, ";");
    out.line(1, "}");
  }
  out.blank();
  out.line(1, "@Override");
  out.line(1, "public int describeContents() {");
  out.line(2, "return 0;");
  out.line(1, "}");
  out.blank();
  out.line(1, "@Override");
  out.line(1, "public void writeToParcel(Parcel dest, int flags) {");
  for (const Member& member : members) parcelWriteLines(out, member);
  out.line(1, "}");
  out.line(0, "}");
  return out.take();
}

}  // namespace tw
