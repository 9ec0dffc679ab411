package suite

import android.content.Context
import android.database.sqlite.SQLiteDatabase
import android.database.sqlite.SQLiteDatabaseProbe
import android.os.Parcel
import android.os.Parcelable
import com.example.app.Event
import com.example.app.EventDataSource
import com.example.app.Int_
import com.example.app.Int_DataSource
import com.example.app.Link
import com.example.app.LinkDataSource
import com.example.app.Names
import com.example.app.NamesDataSource
import com.example.app.OpenHelper
import com.example.app.Order
import com.example.app.OrderDataSource
import com.example.app.Person
import com.example.app.PersonDataSource

// Runs the Kotlin data layer that project --lang kotlin wrote for fixtures/app.sql on real SQLite:
// every table through every method it has, the values back as they went in, NULLs and blobs
// included.

private fun check(condition: Boolean, what: String) {
    if (!condition) throw AssertionError(what)
}

private fun bytes(vararg values: Int) = ByteArray(values.size) { values[it].toByte() }

private fun <T : Parcelable> parcelled(item: T, creator: Parcelable.Creator<T>): T {
    val parcel = Parcel.obtain()
    item.writeToParcel(parcel, 0)
    parcel.setDataPosition(0)
    return creator.createFromParcel(parcel)
}

private fun freshDatabase(): SQLiteDatabase {
    val helper = OpenHelper(object : Context() {})
    val db = helper.writableDatabase
    check(db.getVersion() == OpenHelper.DATABASE_VERSION, "onCreate leaves the version set")
    return db
}

private fun people(db: SQLiteDatabase) {
    val people = PersonDataSource(db)
    val ann = Person(null, "Ann", null, null, 0)
    val bob = Person(null, "Bob", 2.5, bytes(0, 255, 128, 10), 7)
    check(people.insert(ann) > 0 && ann.id != null, "insert puts the new row id into the key")
    people.insert(bob)
    check(people.find(ann.id!!) == ann.copy(initial = "A"), "NULLs read back as null")
    val found = people.find(bob.id!!)!!
    check(found.initial == "B", "a generated column is read")
    val expected = bob.copy(initial = "B")
    check(found == expected && found.photo !== bob.photo, "a blob reads back byte for byte")
    check(found.hashCode() == expected.hashCode(), "equal items hash alike, blob and all")
    check(people.findAll("name = ?", arrayOf("Bob")) == listOf(expected), "find all binds")
    check(people.findAll(null, null).size == 2, "find all without a selection reads every row")
    bob.price = null
    bob.photo = null
    check(people.update(bob) == 1 && people.find(bob.id!!) == bob.copy(initial = "B"), "update")
    check(people.update(Person(null, "Nobody", null, null, 0)) == 0, "no row has no id")
    check(people.delete(ann) == 1 && people.find(ann.id!!) == null, "delete by the key")
    check(people.find(12345) == null, "find of a missing key gives null")
    check(parcelled(found, Person.CREATOR) == found, "a person survives a parcel")
    check(parcelled(ann, Person.CREATOR) == ann, "a person with NULLs survives a parcel")
    check(Person.CREATOR.newArray(3).size == 3, "CREATOR makes arrays")
}

private fun links(db: SQLiteDatabase) {
    val links = LinkDataSource(db)
    val first = Link(1, "x", 0.5)
    val second = Link(1, "y", 1.5)
    check(links.insert(first) != -1L && links.insert(second) != -1L, "insert writes the key given")
    check(links.insert(Link(1, "x", 9.0)) == -1L, "a key taken twice is refused")
    check(links.find(1, "y") == second, "find by every part of the key")
    first.weight = 2.0
    check(links.update(first) == 1, "update touches only the row of both key parts")
    check(links.find(1, "y") == second && links.find(1, "x") == first, "the other row stays")
    check(links.delete(second) == 1 && links.findAll(null, null) == listOf(first), "delete by key")
    check(parcelled(first, Link.CREATOR) == first, "a link survives a parcel")
}

private fun events(db: SQLiteDatabase) {
    val events = EventDataSource(db)
    val event = Event(5, "room", 3, 1.25, bytes(1, 2, 3), "\$9 at noon")
    val bare = Event(6, null, null, null, ByteArray(0), null)
    check(events.insert(event) > 0 && event.rowid != null, "insert keeps the rowid")
    events.insert(bare)
    check(events.find(event.rowid!!) == event, "find by the rowid")
    check(events.find(bare.rowid!!) == bare, "NULLs and an empty blob read back")
    event.`in` = "hall"
    check(events.update(event) == 1 && events.find(event.rowid!!)!!.`in` == "hall", "update")
    check(parcelled(event, Event.CREATOR) == event, "flags and dest do not hide their fields")
    check(parcelled(bare, Event.CREATOR) == bare, "NULLs survive a parcel")
    check(events.delete(event) == 1 && events.findAll(null, null) == listOf(bare), "delete")
}

// Named like Kotlin's Int, without a key and with one nullable column.
private fun ints(db: SQLiteDatabase) {
    val ints = Int_DataSource(db)
    val none = Int_(null)
    val one = Int_(1)
    ints.insert(none)
    ints.insert(one)
    check(ints.find(none.rowid!!) == none && ints.find(one.rowid!!) == one, "find by the rowid")
    one.value = null
    check(ints.update(one) == 1 && ints.findAll("value IS NULL", null).size == 2, "update")
    check(ints.delete(none) == 1 && ints.findAll(null, null) == listOf(one), "delete")
    check(parcelled(one, Int_.CREATOR) == one, "an Int_ survives a parcel")
}

private fun orders(db: SQLiteDatabase) {
    val orders = OrderDataSource(db)
    val key = bytes(0, 255, 34, 39)
    val order = Order(key, "tools")
    check(orders.insert(order) != -1L, "a blob key is written")
    orders.insert(Order(bytes(65, 66), "food"))
    check(orders.find(bytes(0, 255, 34, 39)) == order, "find by a blob key")
    check(orders.find(bytes(0, 255)) == null, "another blob finds nothing")
    order.group = "toys"
    check(orders.update(order) == 1 && orders.find(key)!!.group == "toys", "update by a blob key")
    check(orders.delete(order) == 1 && orders.findAll(null, null).size == 1, "delete by it")
    check(parcelled(order, Order.CREATOR) == order, "an order survives a parcel")
}

private fun names(db: SQLiteDatabase) {
    val names = NamesDataSource(db).findAll("price IS NULL", null)
    check(names == listOf(Names("Bob", null)), "a view is read")
}

// A database that other code wrote, without the NOT NULL the schema declares: a NULL there is an
// error that names the column, not a silent 0 or empty text.
private fun nullsWhereTheSchemaHasNone() {
    val cases = listOf(
        "INSERT INTO person (id, name, visits) VALUES (1, NULL, 1)" to "person.name",
        "INSERT INTO person (id, name, visits) VALUES (2, 'Ann', NULL)" to "person.visits",
        "INSERT INTO link (a, b, weight) VALUES (1, 'x', NULL)" to "link.weight",
        "INSERT INTO event (at, data) VALUES (1, NULL)" to "event.data"
    )
    for ((insert, column) in cases) {
        val db = SQLiteDatabase.create(null)
        db.execSQL(
            "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, price REAL, photo BLOB," +
                " visits INTEGER, initial TEXT)"
        )
        db.execSQL("CREATE TABLE link (a INTEGER, b TEXT, weight REAL, PRIMARY KEY (a, b))")
        db.execSQL(
            "CREATE TABLE event (at INTEGER, \"in\" TEXT, flags INTEGER, dest REAL, data BLOB," +
                " \"when\" TEXT)"
        )
        db.execSQL(insert)
        val failure = try {
            PersonDataSource(db).findAll(null, null)
            LinkDataSource(db).findAll(null, null)
            EventDataSource(db).findAll(null, null)
            null
        } catch (e: IllegalStateException) {
            e.message
        }
        check(failure != null && failure.startsWith("$column is NULL"), "$insert: $failure")
        check(SQLiteDatabaseProbe.openCursors(db) == 0, "$insert: the cursor is closed")
        db.close()
    }
}

// A database of version 1 climbs the ladder to 2 and no further than it must.
private fun upgrade() {
    val db = SQLiteDatabase.create(null)
    db.execSQL(
        "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT NOT NULL, price REAL, photo BLOB," +
            " initial TEXT GENERATED ALWAYS AS (substr(name, 1, 1)) VIRTUAL)"
    )
    db.execSQL("INSERT INTO person (id, name) VALUES (1, 'Ann')")
    val helper = OpenHelper(object : Context() {})
    helper.onUpgrade(db, 1, 2)
    check(PersonDataSource(db).find(1) == Person(1, "Ann", null, null, 0, "A"), "the step ran")
    helper.onUpgrade(db, 2, 2)
    db.close()
}

fun main() {
    val db = freshDatabase()
    people(db)
    links(db)
    events(db)
    ints(db)
    orders(db)
    names(db)
    check(SQLiteDatabaseProbe.openCursors(db) == 0, "every cursor is closed")
    nullsWhereTheSchemaHasNone()
    upgrade()
    println("every table inserted, found, updated, deleted and parcelled")
}
