INSERT INTO item VALUES (1, 'pen', 2, NULL)
INSERT INTO item VALUES (2, NULL, '12', NULL)
UPDATE item SET updated = 'today' WHERE id = 1
