CREATE TABLE author (id INTEGER PRIMARY KEY, name TEXT);
CREATE TABLE book (id INTEGER PRIMARY KEY, author INTEGER REFERENCES author (id) ON DELETE CASCADE, title TEXT);
CREATE VIEW titles AS SELECT author.name, book.title FROM book JOIN author ON author.id = book.author;
