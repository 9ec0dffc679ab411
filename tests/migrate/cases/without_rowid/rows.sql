INSERT INTO setting VALUES ('theme', 'dark')
INSERT INTO setting VALUES ('size', 12)
INSERT INTO setting VALUES ('blob', X'0102')
INSERT INTO setting VALUES ('none', NULL)
