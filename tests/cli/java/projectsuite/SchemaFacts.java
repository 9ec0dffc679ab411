package projectsuite;

import java.sql.Connection;
import java.sql.ResultSet;
import java.sql.ResultSetMetaData;
import java.sql.SQLException;
import java.sql.Statement;
import java.util.ArrayList;
import java.util.List;

/**
 * A schema as SQLite itself normalises it, one line per fact: every object, every column of every
 * table and view (table_xinfo), every index with its columns (index_list, index_xinfo), every
 * foreign key, each table's kind (table_list), and the SQL of triggers and views. Two databases
 * with the same lines hold the same schema.
 */
final class SchemaFacts {
  private SchemaFacts() {}

  static String of(Connection db) throws SQLException {
    StringBuilder facts = new StringBuilder();
    List<String[]> objects = rows(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema "
        + "WHERE name NOT LIKE 'sqlite_%' AND name <> 'android_metadata' ORDER BY type, name");
    for (String[] object : objects) {
      String type = object[0];
      String name = object[1];
      facts.append(type).append(' ').append(name).append(" on ").append(object[2]).append('\n');
      if (type.equals("trigger") || type.equals("view"))
        facts.append("  sql ").append(object[3]).append('\n');
      if (type.equals("table") || type.equals("view")) {
        lines(facts, db, "SELECT * FROM pragma_table_xinfo(" + quote(name) + ")", "column");
      }
      if (type.equals("table")) {
        lines(facts, db, "SELECT type, ncol, wr, strict FROM pragma_table_list(" + quote(name)
            + ") WHERE schema = 'main'", "kind");
        lines(facts, db, "SELECT * FROM pragma_foreign_key_list(" + quote(name) + ")", "foreign key");
        for (String[] index : rows(db, "SELECT name, \"unique\", origin, partial FROM "
                + "pragma_index_list(" + quote(name) + ") ORDER BY name")) {
          facts.append("  index ").append(String.join(" ", index)).append('\n');
          lines(facts, db, "SELECT * FROM pragma_index_xinfo(" + quote(index[0]) + ")", "    key");
        }
      }
    }
    return facts.toString();
  }

  static int userVersion(Connection db) throws SQLException {
    return Integer.parseInt(rows(db, "PRAGMA user_version").get(0)[0]);
  }

  private static void lines(StringBuilder facts, Connection db, String sql, String what)
      throws SQLException {
    for (String[] row : rows(db, sql))
      facts.append("  ").append(what).append(' ').append(String.join(" | ", row)).append('\n');
  }

  static String quote(String text) {
    return "'" + text.replace("'", "''") + "'";
  }

  static List<String[]> rows(Connection db, String sql) throws SQLException {
    List<String[]> rows = new ArrayList<String[]>();
    try (Statement statement = db.createStatement(); ResultSet result = statement.executeQuery(sql)) {
      ResultSetMetaData meta = result.getMetaData();
      while (result.next()) {
        String[] row = new String[meta.getColumnCount()];
        for (int i = 0; i < row.length; ++i) row[i] = String.valueOf(result.getObject(i + 1));
        rows.add(row);
      }
    }
    return rows;
  }
}
