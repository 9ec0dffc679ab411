INSERT INTO note VALUES ('a', 'first', 1, '2020-01-01')
INSERT INTO note VALUES (NULL, X'CAFE', 2, 20200102)
INSERT INTO note VALUES ('c', '', NULL, NULL)
DELETE FROM note WHERE title = 'a'
INSERT INTO note VALUES ('d', 'after a gap in the rowids', 4, '2020-01-04')
