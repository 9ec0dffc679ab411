CREATE TABLE song (id INTEGER PRIMARY KEY, title TEXT, artist TEXT, year INTEGER);
CREATE INDEX song_title ON song (title);
CREATE INDEX song_year ON song (year);
