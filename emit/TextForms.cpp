#include "emit/TextForms.h"
