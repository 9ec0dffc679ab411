CREATE TABLE tag (code TEXT, label TEXT);
