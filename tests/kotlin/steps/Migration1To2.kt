package com.example.app

import android.database.sqlite.SQLiteDatabase

// The step the suite's OpenHelper climbs from version 1: person gains its visits.
object Migration1To2 {
    fun apply(db: SQLiteDatabase) {
        db.execSQL("ALTER TABLE person ADD COLUMN visits INTEGER NOT NULL DEFAULT 0")
    }
}
