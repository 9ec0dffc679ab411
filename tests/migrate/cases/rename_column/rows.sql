INSERT INTO person VALUES (1, 'Ann', 30)
INSERT INTO person VALUES (2, NULL, 'x')
