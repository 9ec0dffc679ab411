#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "emit/JavaNamesAndTypes.h"

namespace tw {

namespace {

// The parameters of the parcel constructor and of writeToParcel: a field of the same name is
// hidden there unless it is named as this.name.
bool isParcelParameter(std::string_view member) {
  return member == "in" || member == "dest" || member == "flags";
}

}  // namespace

Lines modelClassLines(std::string_view tableName, const FieldList& fields) {
  const std::string klass = FirstCapWord(trim(tableName));
  const int rows = fieldRowCount(fields);
  Lines out;
  reserveLines(out, fields, TextShape{30, 9, 32});
  out.add("import android .os.Parcel;");
  out.add("import android .os.Parcelable;");
  out.add("public class ", klass, " implements Parcelable {");
  for (int r = 1; r <= rows; ++r) {
    const auto [type, name] = fields.RowCells(r);
    out.add("private ", javaTypeWord(type), " ", lower(trim(name)), ";");
  }
  for (int r = 1; r <= rows; ++r) {
    const auto [type, name] = fields.RowCells(r);
    const std::string_view javaType = javaTypeWord(type);
    const std::string accessor = upper(name);
    const std::string member = lower(name);
    out.add("public ", javaType, " ", "get", accessor, "() {");
    out.add("return ", member, ";");
    out.add("}");
    out.add("public void set", accessor, "(", javaType, " ", member, ") {");
    out.add("this.", member, " = ", member, ";");
    out.add("}");
  }
  out.add("@Override");
  out.add("public String toString(){");
  out.add(" return \"\";");
  out.add("}");
  out.add("public ", klass, "(){");
  out.add("}");
  out.add("public ", klass, "( Parcel in){");
  for (int r = 1; r <= rows; ++r) {
    const auto [type, name] = fields.RowCells(r);
    const std::string member = lower(name);
    const std::string javaType = trim(javaTypeWord(type));
    if (isParcelParameter(member))
      out.add("this.", member, " = in.read", javaType, "();");
    else
      out.add(member, " = in.read", javaType, "();");
  }
  out.add("}");
  out.add("@Override");
  out.add("public int describeContents(){");
  out.add("return 0;");
  out.add("}");
  out.add("@Override");
  out.add("public void writeToParcel(Parcel dest, int flags){");
  for (int r = 1; r <= rows; ++r) {
    const auto [type, name] = fields.RowCells(r);
    const std::string member = lower(name);
    const std::string javaType = trim(javaTypeWord(type));
    if (isParcelParameter(member))
      out.add("dest.write", javaType, "(this.", member, ");");
    else
      out.add("dest.write", javaType, "(", member, ");");
  }
  out.add("}");
  out.add("public static final Parcelable.Creator<", klass, "> CREATOR = ");
  out.add(" new Parcelable.Creator<", klass, ">(){");
  out.add("@Override");
  out.add("public ", klass, " createFromParcel(Parcel source){");
  out.add("return new ", klass, "(source);");
  out.add("}");
  out.add("@Override");
  out.add("public ", klass, "[] newArray(int size){");
  out.add("return new ", klass, "[size];");
  out.add("}");
  out.add("};");
  out.add("}");
  return out;
}

}  // namespace tw
