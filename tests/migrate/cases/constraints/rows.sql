INSERT INTO account VALUES (1, 'Ann@example.org', 10, NULL)
INSERT INTO account VALUES (2, NULL, 0, 'x')
INSERT INTO account VALUES (3, 'bo@example.org', '5', X'FF')
