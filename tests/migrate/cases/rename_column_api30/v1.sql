CREATE TABLE person (id INTEGER PRIMARY KEY, nm TEXT, age INTEGER);
CREATE INDEX person_nm ON person (nm);
