#pragma once

// The maker's own details, appended to the texts that end in them. They live here and nowhere else.
#define TAVLO_MAKER_CONTACT_EMAIL "support@tavlo.example.com"
#define TAVLO_MAKER_TOWN_AND_COUNTRY "Anytown, Exampleland"
