INSERT INTO line (id, price, qty) VALUES (1, 3, 2)
INSERT INTO line (id, price, qty) VALUES (2, '2.5', NULL)
