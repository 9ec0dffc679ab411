#include "cli/HelpTexts.h"

namespace tw {

const std::string_view kProgramHelp = R"(Usage: tablewright-gen COMMAND [OPTION]...
Write the Java of an Android app's SQLite tables, as the Tablewright window does, without a
display.

Commands:
  emit      write the window's outputs for one table to standard output
  project   write whole Java source files for every table of a schema
  check     report what in a table would give Java that fails to compile or run
  migrate   write the onUpgrade step from one version of a schema to the next
  tables    list the tables of a schema or a Data folder, one name a line

Run 'tablewright-gen COMMAND --help' for the options of a command.

Options:
  --help     show this help and exit
  --version  show the version and exit

Exit status: 0 on success, 1 when the input cannot be read or a fault breaks the code,
2 when the command line is wrong.
)";

const std::string_view kEmitHelp =
    R"(Usage: tablewright-gen emit --table NAME (--file PATH | --data DIR | --db FILE | --sql FILE)
                            [--what LIST] [--methods LIST] [--eol lf|crlf]
Write the window's outputs for the table NAME to standard output, byte for byte as its pages
hold them, one after the other.

Table:
  --table NAME    the table, as typed into the window's table name
  --file PATH     read the fields from the table file PATH
  --data DIR      read them from NAME's table file in the Data folder DIR, as Load does
  --db FILE       read them from the table NAME of the SQLite database FILE
  --sql FILE      read them from the CREATE TABLE statement of NAME in the SQL file FILE
                  (a file of --db or --sql is read by its content: a database, a table
                  file, or SQL text, of which statements about rows are skipped)

Output:
  --what LIST     a comma list of define, create, columns, model, script, or all
                  (default all); they are written in that order whatever order LIST has
  --methods LIST  the methods of script: a comma list of insert, update, delete, find,
                  findall, or all (default all), written in that order
  --eol lf|crlf   line ends: crlf as the window's pages (default), or lf

  --help          show this help and exit
)";

const std::string_view kProjectHelp =
    R"(Usage: tablewright-gen project (--db FILE | --sql FILE | --data DIR) --package NAME --out DIR
                               [--version N] [--lang java|kotlin] [--force]
Write a data layer of Java source files for every table and view: OpenHelper.java, whose
onCreate runs the schema's own statements (tables, indexes, triggers, views) and whose onUpgrade
runs the Migration<N>To<N+1> classes already in the package's folder; and per table its model
class, Parcelable, and <Class>DataSource.java over an open SQLiteDatabase with insert, update,
delete and find by the table's key (its rowid where it has none) and findAll. A view gets
findAll only.

  --db FILE       every table of the SQLite database FILE
  --sql FILE      every table of the SQL file FILE
  --data DIR      every table file of the Data folder DIR (PERSON.txt gives the table person)
  --package NAME  the Java package, e.g. com.example.app
  --out DIR       the source folder, made if missing; the files go to DIR/com/example/app/
  --version N     DATABASE_VERSION; by default the database's user_version, at least 1 and at
                  least the last upgrade step; never lower than either
  --lang LANG     java (the default) or kotlin: the same data layer in Kotlin, OpenHelper.kt
                  and per table a data class and <Class>DataSource.kt (Kotlin 1.3 or later)
  --force         replace files that differ from what would be written

Names that Java or SQLite cannot take as they stand are adapted, and each adaptation and each
method a table cannot have is reported as a warning in check's format on standard error. A
table file that SQLite refuses is left out with a warning; a schema whose statements SQLite
refuses in every order is an error. Each file is written whole or not at all; a file that
already holds what would be written is left untouched.

  --help          show this help and exit
)";

const std::string_view kCheckHelp =
    R"(Usage: tablewright-gen check --table NAME (--file PATH | --data DIR | --db FILE | --sql FILE)
                             [--format text|json]
   or: tablewright-gen check --from (DB | SQL) --to (DB | SQL) [--min-sdk N]
                             [--rename TABLE.OLD=NEW]... [--rename-table OLD=NEW]...
                             [--allow-drop] [--fill TABLE.COLUMN=VALUE]... [--format text|json]
Report, before the text is pasted, what in the table NAME would give Java or SQL that fails:
names that are Java keywords or not Java identifiers, SQLite keywords left unquoted, field
names that SQLite takes for the same, more than one PRIMARY KEY, no field named id, types
that the window does not map to a Java type, and keys that the insert, update and delete
methods miss at run time: an id that is not the table's INTEGER PRIMARY KEY, a delete or an
update by a field that is not the table's whole primary key.

Each finding is one line on standard error, FILE:LINE: error: TEXT when the emitted code would
fail to compile or run, FILE:LINE: warning: TEXT otherwise. For a table file, FILE is the table
file and LINE the field's line; for --db and --sql, FILE is the database or SQL file and LINE
the field's position in the table. Findings about the table name have no LINE. Each line
ends with the finding's code, such as [TW005]; man tablewright-gen lists the codes.

  --table NAME    the table, as typed into the window's table name
  --file PATH     the table file PATH
  --data DIR      NAME's table file in the Data folder DIR
  --db FILE       the table NAME of the SQLite database FILE
  --sql FILE      the CREATE TABLE statement of NAME in the SQL file FILE
  --format json   write the findings to standard output as one JSON array of objects with
                  file, line (null for the table), severity, code and message, instead of
                  lines on standard error (--format text, the default)

With --from and --to, check reports what the upgrade that migrate writes from the one schema
to the other does to data: dropped tables and columns, columns whose type affinity changes,
columns that become NOT NULL, tables that are rebuilt, and what --to holds that the minimum
SDK's SQLite lacks. Each is one line FILE: warning: TEXT [CODE] or FILE: error: TEXT [CODE],
FILE being --to, or one object of --format json; an error is what migrate refuses. The other
options are migrate's.

Exit status: 1 when an error is found or the table cannot be read, otherwise 0.

  --help          show this help and exit
)";

const std::string_view kMigrateHelp =
    R"(Usage: tablewright-gen migrate --from (DB | SQL) --to (DB | SQL) --package NAME --out DIR
                               [--min-sdk N] [--rename TABLE.OLD=NEW]... [--rename-table OLD=NEW]...
                               [--allow-drop] [--fill TABLE.COLUMN=VALUE]...
                               [--from-version N] [--to-version N] [--rehearse DB] [--force]
Write the step that upgrades an app's database from the schema --from to the schema --to, the
next version, keeping every row: Migration<N>To<N+1>.java, a class with one static
apply(SQLiteDatabase db) that OpenHelper.onUpgrade runs. Run project afterwards on the new
schema: its onUpgrade runs every step it finds in the package, in turn.

  --from DB|SQL        the schema the app's database has now: a database file or SQL text
  --to DB|SQL          the next version of the schema
  --package NAME       the Java package, e.g. com.example.app
  --out DIR            the source folder; the file goes to DIR/com/example/app/
  --min-sdk N          the app's minimum Android API level (default 21): RENAME COLUMN needs 30,
                       DROP COLUMN 34; below those the table is rebuilt
  --rename TABLE.OLD=NEW      the column OLD of TABLE is renamed NEW; a drop and an add are
                              never taken for a rename
  --rename-table OLD=NEW      the table OLD is renamed NEW
  --allow-drop         let the step drop the tables and columns --to no longer has
  --fill TABLE.COLUMN=VALUE   the SQL value (3, 'text', NULL) for rows that hold NULL or no
                              value in COLUMN, which must be given where it becomes NOT NULL
                              without a default
  --from-version N, --to-version N
                       the versions, where the schemas' PRAGMA user_version does not give
                       them; without either, --from is 1 and --to the one after
  --rehearse DB         first run the step on a copy of the database DB, which holds --from's
                       schema and real rows, and print each table's rows before and after; a
                       constraint its rows break, or a row left referring to nothing, stops
                       the run (DB itself is only read)
  --force              replace a step file that differs from what would be written

A table SQLite cannot alter in place is rebuilt in the order SQLite documents, its indexes,
triggers and views made again. Nothing is written when the step cannot keep every row.

  --help          show this help and exit
)";

const std::string_view kTablesHelp =
    R"(Usage: tablewright-gen tables (--db FILE | --sql FILE | --data DIR)
List the names of the tables, one a line, in the schema's order or, for a Data folder,
in the order of the files' names.

  --db FILE       the tables of the SQLite database FILE
  --sql FILE      the tables that the SQL file FILE defines
  --data DIR      the table files of the Data folder DIR (PERSON.txt gives person)

  --help          show this help and exit
)";

}  // namespace tw
