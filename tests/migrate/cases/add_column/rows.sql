INSERT INTO person (id, name, age) VALUES (1, 'Ann', 31)
INSERT INTO person (id, name, age) VALUES (2, NULL, 'forty')
INSERT INTO person (id, name, age) VALUES (7, X'00FF10', 2.5)
