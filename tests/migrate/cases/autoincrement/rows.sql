INSERT INTO event (what) VALUES ('a')
INSERT INTO event (what) VALUES ('b')
INSERT INTO event (what) VALUES (NULL)
DELETE FROM event WHERE id = 3
