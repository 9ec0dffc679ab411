CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, years INTEGER);
CREATE INDEX person_nm ON person (name);
