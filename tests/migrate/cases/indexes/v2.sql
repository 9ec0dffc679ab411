CREATE TABLE song (id INTEGER PRIMARY KEY, title TEXT, artist TEXT, year INTEGER);
CREATE INDEX song_title ON song (title);
CREATE UNIQUE INDEX song_artist_title ON song (artist, title COLLATE NOCASE);
