INSERT INTO people VALUES (1, 'Ann')
INSERT INTO pet VALUES (5, 1, 'Rex')
