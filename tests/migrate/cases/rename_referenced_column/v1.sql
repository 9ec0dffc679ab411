CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT);
CREATE TABLE pet (id INTEGER PRIMARY KEY, owner INTEGER REFERENCES person ("id"), name TEXT);
CREATE VIEW owners AS SELECT person.id, pet.name FROM person JOIN pet ON pet.owner = person.id;
