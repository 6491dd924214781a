#pragma once

// The maker's own details, appended to the texts that end in them and shown by the about box and the
// update check. They live here and nowhere else.
#define TAVLO_MAKER_NAME "Ruvex"
#define TAVLO_MAKER_CONTACT_EMAIL "support@tavlo.example.com"
#define TAVLO_MAKER_TOWN_AND_COUNTRY "Anytown, Exampleland"
#define TAVLO_MAKER_WEB_ADDRESS "https://www.tavlo.example.com/"
// The update check asks this host, over plain HTTP on port 80, for the version file at its root.
#define TAVLO_MAKER_UPDATE_HOST "www.tavlo.example.com"
// The only page the updates dialog's Download opens.
#define TAVLO_MAKER_DOWNLOAD_PAGE "https://www.tavlo.example.com/download/"
