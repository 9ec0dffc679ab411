CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', price REAL, updated TEXT);
CREATE TABLE log (item INTEGER, what TEXT);
CREATE VIEW cheap AS SELECT id, name FROM item WHERE price < 10;
CREATE TRIGGER item_logged AFTER UPDATE ON item BEGIN INSERT INTO log VALUES (new.id, 'update'); END;
CREATE TRIGGER log_kept BEFORE DELETE ON log BEGIN SELECT count(*) FROM item; END;
CREATE VIEW priced AS SELECT name, price FROM item ORDER BY price;
