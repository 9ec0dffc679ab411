INSERT INTO person VALUES (1, 'Ann')
INSERT INTO pet VALUES (3, 1, 'Rex')
