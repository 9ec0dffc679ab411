CREATE TABLE person ("pid" INTEGER PRIMARY KEY, name TEXT);
CREATE TABLE pet (id INTEGER PRIMARY KEY, owner INTEGER REFERENCES person ("pid"), name TEXT);
CREATE VIEW owners AS SELECT person.pid, pet.name FROM person JOIN pet ON pet.owner = person.pid;
