CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, age INTEGER);
CREATE INDEX person_nm ON person (name);
