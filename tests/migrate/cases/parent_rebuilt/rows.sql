INSERT INTO author VALUES (1, 'Ann', 1970)
INSERT INTO author VALUES (2, 'Bo', NULL)
INSERT INTO book VALUES (10, 1, 'First')
INSERT INTO book VALUES (11, 2, 'Second')
