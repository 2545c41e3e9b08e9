# Build settings of the deals client: the service's base address (no trailing "/"); empty = no requests.
set(DEALS_BASE_URL "https://deals.dunmoor-studio.com/api" CACHE STRING
  "Base address of the deals and redeem-code service (environment variable DEALS_BASE_URL overrides it)")
target_compile_definitions(game_deals PRIVATE DEALS_BASE_URL="${DEALS_BASE_URL}")
